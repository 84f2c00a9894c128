/*
 * Builds and maintains the on-screen form of a runtime window. The constructor makes one widget
 * per control, in the window's control order, and applies every property to it. It then sizes the
 * window, stacks and tab-orders the widgets and sets up the Alt-letter shortcuts, and only then
 * registers as the window's observer. From then on each property notification reaches Apply, which
 * updates just that property on the control's widget. Input on a widget is handed to the control
 * (Click, SelectItem or its text), and the control's changes come back through the observer.
 * Detach unregisters and drops every entry, after which clicks, shortcuts and the close box no
 * longer reach the runtime.
 */
#include "window_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

#include "grid_view.h"
#include "look.h"
#include "runtime/canberra_sound.h"
#include "runtime/grid.h"
#include "widgets.h"

namespace rt::qt {

namespace {

// Colour code compared with an edit box's back colour in Apply; only an exact match is swapped for
// the button face while the box is disabled.
constexpr long kWhite = 16777215;

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Left, and any value the switch does not list, falls back to left alignment; every result is
// centred vertically.
Qt::Alignment AlignmentOf(Alignment a) {
  switch (a) {
    case Alignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// A border value the switch does not list leaves the frame style as it was.
void SetFrame(QFrame* frame, BorderStyle border) {
  switch (border) {
    case BorderStyle::None: frame->setFrameStyle(QFrame::NoFrame); break;
    case BorderStyle::Lowered: frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken); break;
    case BorderStyle::Raised: frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised); break;
    case BorderStyle::Box: frame->setFrameStyle(QFrame::Box | QFrame::Plain); break;
  }
}

// Text colours stay greyed on a disabled control, so only the active and
// inactive groups take the control's own colour.
void SetTextColour(QPalette& p, QPalette::ColorRole role, const QColor& c) {
  p.setColor(QPalette::Active, role, c);
  p.setColor(QPalette::Inactive, role, c);
}

}  // namespace

// Restack and OrderTabs walk entries_, so they run only once every control has its widget; the
// observer is added last, after the view is fully set up.
WindowView::WindowView(Window& window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), window_(&window) {
  // With delete-on-close off, an accepted close (after Detach) hides the widget instead of
  // deleting it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  for (Control* c : window.control) {
    QWidget* w = Make(*c);
    entries_.push_back({c, w});
    ApplyAll(*c, w);
  }
  ApplyWindow();
  Restack();
  OrderTabs();
  RefreshAccelerators();
  window.AddObserver(this);
}

// Detaching first stops the window from notifying a view that is being destroyed.
WindowView::~WindowView() { Detach(); }

void WindowView::Detach() {
  // A second call does nothing.
  if (window_ == nullptr) return;
  window_->RemoveObserver(this);
  for (Entry& e : entries_) {
    // The widgets' signals are cut first, so input on a widget still on screen no longer calls
    // into its control; grid views are told to detach as well.
    QObject::disconnect(e.widget, nullptr, this, nullptr);
    if (auto* g = qobject_cast<GridView*>(e.widget)) g->Detach();
  }
  entries_.clear();
  // The shortcuts are children of the view but are deleted here, so Alt-letters stop working as
  // soon as the window is detached.
  for (auto& [letter, shortcut] : accelerators_) delete shortcut;
  accelerators_.clear();
  window_ = nullptr;
}

QWidget* WindowView::WidgetOf(const Control& control) const {
  for (const Entry& e : entries_)
    if (e.control == &control) return e.widget;
  return nullptr;
}

// Returns the first control whose name matches, or nullptr if none does.
QWidget* WindowView::WidgetOf(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.control->name() == name) return e.widget;
  return nullptr;
}

WindowView::Entry* WindowView::Find(const Control& control) {
  for (Entry& e : entries_)
    if (e.control == &control) return &e;
  return nullptr;
}

// Gives nullptr both when the grid has no widget here and when its widget is not a GridView.
GridView* WindowView::ViewOf(Grid& grid) const { return qobject_cast<GridView*>(WidgetOf(grid)); }

// Every lambda captures the control by reference, so a connection must not outlive its control;
// Detach disconnects them all.
QWidget* WindowView::Make(Control& c) {
  switch (c.kind()) {
    case ControlKind::CommandButton: {
      auto* b = new QPushButton(this);
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, this, [&c] { c.Click(); });
      return b;
    }
    case ControlKind::RadioButton: {
      auto* b = new ModelRadioButton(this);
      connect(b, &QAbstractButton::clicked, this, [&c] { c.Click(); });
      return b;
    }
    case ControlKind::CheckBox: {
      auto* b = new ModelCheckBox(this);
      connect(b, &QAbstractButton::clicked, this, [&c] { c.Click(); });
      return b;
    }
    case ControlKind::DropDownList: {
      auto* box = new QComboBox(this);
      // Qt counts items from 0 and the control counts from 1, so choosing the third item calls
      // SelectItem(3).
      connect(box, &QComboBox::activated, this, [&c](int index) { c.SelectItem(index + 1); });
      return box;
    }
    case ControlKind::SingleLineEdit: {
      auto* edit = new QLineEdit(this);
      // textEdited fires only for typing and not for setText in Apply, so text applied from the
      // model is not written back to it.
      connect(edit, &QLineEdit::textEdited, this, [&c](const QString& t) { c.text = t.toStdString(); });
      return edit;
    }
    case ControlKind::MultiLineEdit: {
      auto* edit = new QPlainTextEdit(this);
      edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      // textChanged also fires for setPlainText, so read-only boxes skip the write-back. A typed
      // line break is stored as CR LF, and Apply turns CR LF back into one line break for display.
      connect(edit, &QPlainTextEdit::textChanged, this, [&c, edit] {
        if (!edit->isReadOnly()) c.text = edit->toPlainText().replace('\n', "\r\n").toStdString();
      });
      return edit;
    }
    case ControlKind::StaticText:
    case ControlKind::StaticHyperlink:
    case ControlKind::Picture: {
      auto* label = new ClickLabel(this);
      // Plain text, so a label's text is never read as rich text.
      label->setTextFormat(Qt::PlainText);
      // Text labels paint the control's back colour; pictures leave the window's background
      // showing.
      label->setAutoFillBackground(c.kind() != ControlKind::Picture);
      if (c.kind() == ControlKind::Picture) label->setAlignment(Qt::AlignCenter);
      connect(label, &ClickLabel::clicked, this, [&c] { c.Click(); });
      return label;
    }
    case ControlKind::Grid:
      return new GridView(static_cast<Grid&>(c), this);
  }
  // A kind the switch does not list still gets a plain widget, so every control has an entry.
  return new QWidget(this);
}

// One member of each property group is enough, because Apply treats all members of a group alike:
// X sets the whole geometry, TextSize the whole font, and BackColor both colours. Visible comes
// last, so a widget is shown only once set up. OnTop and TabOrder are left out because the
// constructor restacks and orders tabs afterwards.
void WindowView::ApplyAll(Control& c, QWidget* w) {
  for (Prop id : {Prop::Items, Prop::Text, Prop::Checked, Prop::X, Prop::BackColor, Prop::TextSize, Prop::Border,
                  Prop::Alignment, Prop::PictureName, Prop::DisplayOnly, Prop::Pointer, Prop::Enabled,
                  Prop::Visible})
    Apply(c, w, id);
}

void WindowView::Apply(Control& c, QWidget* w, Prop id) {
  switch (id) {
    case Prop::X:
    case Prop::Y:
    case Prop::Width:
    case Prop::Height: {
      QRect r = PixelRect(c.x, c.y, c.width, c.height);
      if (auto* box = qobject_cast<QComboBox*>(w)) {
        // The height of a drop-down list is that of its open list; closed it
        // is one line high.
        r.setHeight(std::min(r.height(), box->sizeHint().height()));
      }
      w->setGeometry(r);
      // A picture's movie is scaled to the label's size, so every resize refreshes it.
      if (c.kind() == ControlKind::Picture) RefreshPicture(c, w);
      break;
    }
    case Prop::Visible:
      w->setVisible(c.visible);
      // An animated picture plays only while visible: hiding stops its movie and showing starts it
      // again.
      if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->movie() != nullptr) {
        if (c.visible) label->movie()->start();
        else label->movie()->stop();
      }
      break;
    case Prop::Enabled:
      w->setEnabled(c.enabled);
      // An edit box's back colour depends on whether it is enabled, so it is applied again.
      if (c.kind() == ControlKind::SingleLineEdit) Apply(c, w, Prop::BackColor);
      if (auto* g = qobject_cast<GridView*>(w)) g->CurrentChanged();
      break;
    case Prop::Checked:
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Made checkable here, because a button shows a checked state only when it is checkable.
        b->setCheckable(true);
        b->setChecked(c.checked);
      }
      break;
    case Prop::Text: {
      const QString text = Q(c.text);
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
        b->setShortcut(QKeySequence());  // the window handles accelerators itself
        // After a text change the shortcut set is rebuilt from every control's Accelerator.
        RefreshAccelerators();
      } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        // Text with no exact match gives index -1, which leaves the box with no current item.
        box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
      } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Skipped when equal, so applying the text the box already shows does not move the cursor.
        if (edit->text() != text) edit->setText(text);
      } else if (auto* mle = qobject_cast<QPlainTextEdit*>(w)) {
        // Compared after the line ends are converted, so an equal text is not set again.
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (mle->toPlainText() != shown) mle->setPlainText(shown);
      } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && c.kind() != ControlKind::Picture) {
        label->setText(text);
      }
      break;
    }
    case Prop::Items:
      if (auto* box = qobject_cast<QComboBox*>(w)) {
        // Signals are blocked during the refill, so the passing changes of the current index are
        // not reported.
        QSignalBlocker block(box);
        box->clear();
        for (const std::string& item : c.items.get()) box->addItem(Q(item));
        // The current item follows the control's text, as in the Text case.
        box->setCurrentIndex(box->findText(Q(c.text), Qt::MatchExactly));
      }
      break;
    case Prop::BackColor:
    case Prop::TextColor: {
      // The palette roles depend on the kind: buttons and drop-down lists recolour only their
      // text, edit boxes use Base, other kinds use Window, and grids keep their palette unchanged.
      QPalette p = w->palette();
      const QColor text = ColourOf(c.textcolor);
      long back_code = c.backcolor;
      switch (c.kind()) {
        case ControlKind::CommandButton:
        case ControlKind::DropDownList:
          SetTextColour(p, QPalette::ButtonText, text);
          break;
        case ControlKind::SingleLineEdit:
          // A disabled edit box with the default white shows the button face.
          if (!c.enabled && back_code == kWhite) back_code = kButtonFaceColor;
          [[fallthrough]];
        case ControlKind::MultiLineEdit:
          p.setColor(QPalette::Base, ColourOf(back_code));
          SetTextColour(p, QPalette::Text, text);
          break;
        case ControlKind::Grid:
          break;
        default:
          p.setColor(QPalette::Window, ColourOf(back_code));
          SetTextColour(p, QPalette::WindowText, text);
          break;
      }
      w->setPalette(p);
      break;
    }
    case Prop::TextSize:
    case Prop::FaceName:
    case Prop::Weight:
    case Prop::Italic:
    case Prop::Underline:
    case Prop::CharSet:
    case Prop::FontFamily:
    case Prop::FontPitch: {
      if (c.kind() == ControlKind::Grid) break;  // the grid draws with its layout's fonts
      // Weight 700 or more counts as bold: 400 gives a normal font and 700 a bold one.
      QFont f = FontOf(c.facename, c.textsize, c.weight >= 700);
      f.setItalic(c.italic);
      f.setUnderline(c.underline);
      w->setFont(f);
      // A font change alters the drop-down's size hint, which caps its closed height, so its
      // geometry is applied again.
      if (qobject_cast<QComboBox*>(w) != nullptr) Apply(c, w, Prop::Height);
      break;
    }
    case Prop::Border:
      // Grids are frames too but keep their own frame; a line edit is not a QFrame and can only
      // turn its frame on or off.
      if (auto* frame = qobject_cast<QFrame*>(w); frame != nullptr && c.kind() != ControlKind::Grid)
        SetFrame(frame, c.border);
      else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setFrame(c.border != BorderStyle::None);
      break;
    case Prop::Alignment:
      if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && c.kind() != ControlKind::Picture)
        label->setAlignment(AlignmentOf(c.alignment));
      else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setAlignment(AlignmentOf(c.alignment));
      break;
    case Prop::PictureName:
      RefreshPicture(c, w);
      break;
    case Prop::DisplayOnly:
      if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setReadOnly(c.displayonly);
      if (auto* mle = qobject_cast<QPlainTextEdit*>(w)) mle->setReadOnly(c.displayonly);
      break;
    case Prop::Pointer:
      // Only the pointer value HyperLink! sets a cursor; any other value goes back to the default
      // cursor.
      if (c.pointer.get() == "HyperLink!") w->setCursor(Qt::PointingHandCursor);
      else w->unsetCursor();
      break;
    // OnTop and TabOrder concern every widget, so the whole stack or tab chain is rebuilt.
    case Prop::OnTop:
      Restack();
      break;
    case Prop::TabOrder:
      OrderTabs();
      break;
    default:
      break;
  }
}

// Loads a new movie only when the resolved path differs from the current one; otherwise it just
// rescales the movie and starts it if the control is visible. An empty path leaves the label
// without a movie.
void WindowView::RefreshPicture(Control& c, QWidget* w) {
  auto* label = qobject_cast<QLabel*>(w);
  if (label == nullptr || c.kind() != ControlKind::Picture) return;
  QMovie* movie = label->movie();
  const QString path = Q(FindMediaFile(c.picturename));
  if (movie == nullptr || movie->fileName() != path) {
    // The label lets go of the old movie before it is deleted, so it never holds a deleted
    // pointer.
    label->setMovie(nullptr);
    delete movie;
    movie = nullptr;
    if (!path.isEmpty()) {
      // A missing or unreadable picture leaves the control empty.
      movie = new QMovie(path, QByteArray(), label);
      if (!movie->isValid()) {
        delete movie;
        movie = nullptr;
      }
    }
    if (movie != nullptr) label->setMovie(movie);
  }
  if (movie != nullptr) {
    movie->setScaledSize(label->size());
    if (c.visible) movie->start();
  }
}

// The workspace size is the window size less kFrameUnitsX and kFrameUnitsY and is written back to
// the window; the widget is then fixed at that size in pixels, so it cannot be resized by hand.
void WindowView::ApplyWindow() {
  if (window_ == nullptr) return;
  setWindowTitle(Q(window_->title));
  window_->workspacewidth = window_->width - kFrameUnitsX;
  window_->workspaceheight = window_->height - kFrameUnitsY;
  setFixedSize(PixelsX(window_->workspacewidth), PixelsY(window_->workspaceheight));
  QPalette p = palette();
  p.setColor(QPalette::Window, ColourOf(window_->backcolor));
  setPalette(p);
  // A plain QWidget paints its Window colour only with auto-fill on.
  setAutoFillBackground(true);
}

void WindowView::Centre() {
  // Falls back to the primary screen before the view sits on any screen; with no screen at all the
  // position is left as it is.
  QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  QRect frame = frameGeometry();
  if (frame.width() <= width()) frame.setSize(size() + QSize(8, 31));  // frame not known before showing
  // Clamped at 0, so a window larger than the work area sits at its top left; for example, an area
  // 1920 wide and a frame 808 wide give an x offset of 556.
  move(area.x() + std::max(0, (area.width() - frame.width()) / 2),
       area.y() + std::max(0, (area.height() - frame.height()) / 2));
}

void WindowView::Restack() {
  // Earlier controls lie above later ones; controls marked on top lie above
  // all the rest, again in creation order.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) it->widget->raise();
  for (Entry& e : entries_)
    if (e.control->ontop) e.widget->raise();
}

void WindowView::OrderTabs() {
  // Controls with a tab order above 0 take focus by click and Tab. Other controls keep no focus if
  // they had none, and otherwise take focus only by click. Grids without a tab order keep their
  // own policy.
  std::vector<Entry> tabbed;
  for (Entry& e : entries_) {
    if (e.control->taborder > 0) {
      e.widget->setFocusPolicy(Qt::StrongFocus);
      tabbed.push_back(e);
    } else if (e.control->kind() != ControlKind::Grid) {
      e.widget->setFocusPolicy(e.widget->focusPolicy() == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus);
    }
  }
  // A stable sort keeps creation order among equal tab orders.
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const Entry& a, const Entry& b) { return a.control->taborder < b.control->taborder; });
  // Neighbours are chained in turn, so tab orders 3, 1, 2 give the chain 1, 2, 3.
  for (std::size_t i = 1; i < tabbed.size(); ++i) setTabOrder(tabbed[i - 1].widget, tabbed[i].widget);
}

// Keeps one Alt+letter shortcut for each distinct letter A to Z that any control uses: shortcuts
// no longer wanted are deleted, new letters are added and existing ones are kept. Letters outside
// A to Z get none.
void WindowView::RefreshAccelerators() {
  if (window_ == nullptr) return;
  std::map<char, bool> wanted;
  for (Control* c : window_->control)
    if (char letter = c->Accelerator(); letter >= 'A' && letter <= 'Z') wanted[letter] = true;
  for (auto it = accelerators_.begin(); it != accelerators_.end();) {
    if (wanted.count(it->first) == 0) {
      delete it->second;
      it = accelerators_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [letter, unused] : wanted) {
    if (accelerators_.count(letter) != 0) continue;
    // The letter C, for example, gives Alt+C as Key_A plus 2.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'))), this);
    // The shortcut fires only while this window is the active one.
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    const char l = letter;
    connect(shortcut, &QShortcut::activated, this, [this, l] {
      if (window_ != nullptr) window_->PressAccelerator(l);
    });
    accelerators_[letter] = shortcut;
  }
}

void WindowView::PropertyChanged(Control& control, Prop id) {
  // Notifications for a control without a widget here are ignored.
  if (Entry* e = Find(control)) Apply(control, e->widget, id);
}

// Every window property runs ApplyWindow again; only a change of width or height re-centres the
// window.
void WindowView::WindowPropertyChanged(Window&, Prop id) {
  ApplyWindow();
  if (id == Prop::Width || id == Prop::Height) Centre();
}

void WindowView::FocusRequested(Control& control) {
  QWidget* w = WidgetOf(control);
  if (w == nullptr) return;
  if (auto* g = qobject_cast<GridView*>(w)) g->TakeFocus();
  else w->setFocus();
}

// Each grid notification goes to that grid's view and is dropped if the grid has none here.
void WindowView::GridLayoutChanged(Grid& grid) {
  if (GridView* g = ViewOf(grid)) g->LayoutChanged();
}
void WindowView::GridRowsChanged(Grid& grid) {
  if (GridView* g = ViewOf(grid)) g->RowsChanged();
}
void WindowView::GridCellChanged(Grid& grid, long row, int column) {
  if (GridView* g = ViewOf(grid)) g->CellChanged(row, column);
}
void WindowView::GridCurrentChanged(Grid& grid) {
  if (GridView* g = ViewOf(grid)) g->CurrentChanged();
}
void WindowView::GridEditChanged(Grid& grid) {
  if (GridView* g = ViewOf(grid)) g->EditChanged();
}
void WindowView::GridAttributeChanged(Grid& grid) {
  if (GridView* g = ViewOf(grid)) g->AttributeChanged();
}

void WindowView::closeEvent(QCloseEvent* event) {
  // Once detached, the close is accepted and the widget just hides.
  if (window_ == nullptr) {
    event->accept();
    return;
  }
  // The close box closes through the runtime, which may refuse; a closed
  // window is removed by the host.
  event->ignore();
  window_->rt.Close(*window_);
}

void WindowView::mouseReleaseEvent(QMouseEvent* event) {
  // Left-button releases that reach the window itself raise its clicked event.
  if (window_ != nullptr && event->button() == Qt::LeftButton) window_->triggerevent("clicked");
}

}  // namespace rt::qt
