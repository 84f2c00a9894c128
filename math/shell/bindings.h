// Where each part of the program attaches its handlers to the main window.
// The window's constructor calls these in this order; each is defined in the
// folder that owns those handlers, and binds with control.on(event, handler)
// (a later binding of the same event replaces an earlier one). They only bind:
// the controls get their design's initial state when the create event runs,
// after these calls, and the window's open event changes it from there.
#pragma once

namespace math {

class MathMain;

// generate/make_worksheet.cpp: cb_1.clicked, the make-worksheet command.
void bind_make_worksheet(MathMain& w);
// generate/bind_generators.cpp: cb_1's user events jjhh ... lianjjcc
// (question types 5 to 14). Until bound, firing one does nothing.
void bind_generators(MathMain& w);
// shell/bind_shell_commands.cpp: the window's open, timer and closequery
// events; start, print, exit, help and colour commands; the grid's keys.
void bind_shell_commands(MathMain& w);
// options/bind_options.cpp: question-type buttons, number-range boxes,
// question-count lists.
void bind_options(MathMain& w);
// check/bind_answer_checking.cpp: the hand-in and hint commands.
void bind_answer_checking(MathMain& w);

}  // namespace math
