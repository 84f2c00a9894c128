#include "shell/open_and_help.h"

#include "runtime/values.h"
#include "shell/math_main.h"
#include "shell/screen_scaling.h"
#include "shell/settings_file.h"

namespace math {

// The text as the program has always shown it, its slips included: an ASCII
// colon after the heading, items 8 and 9 on one line, and no opening quote
// before Alt+J.
// clang-format off
const char* const kHelpText =
    "\r\n"
    "                    "  // 20 blanks
    "为加强女儿的口算能力做了这个小程序，愿和天下含辛茹苦的父母们分享！^_^" "\r\n\r\n\r\n"
    "使用方法:" "\r\n\r\n"
    "1、左下位置的选项可以定制出题类型。" "\r\n\r\n"
    "2、类型确定后每点击“出题”按钮就会随机出一套口算练习。" "\r\n\r\n"
    "3、点“开始”按钮后计时开始，同时答题窗口被激活。“提示”按钮显示当前题目的答案。 " "\r\n\r\n"
    "4、点“交卷”按钮会自动判断所填写答案的正误，同时统计正误的数量和用时，交卷后仍可以修改错题然后再次交卷。" "\r\n\r\n"
    "5、“打印”－默认打印设置为 A4 纸横向打印当前页。" "\r\n\r\n"
    "6、在做题的过程中按回车键即可移动到下一题。做至最后一题连按两下回车即可交卷。" "\r\n\r\n"
    "7、在程序的安装目录中存有pig.gif（小猪）和flower.gif（小花）两个动画图形文件，如果错题超过7道pig.gif会显示出来，全对显示全部5个flower.gif，2－7道错题会有不同数量的flower.gif。可以找大小差不多的图形文件替换这两个（取相同的文件名），就能显示自己的图形。" "\r\n\r\n"
    "8、“change backcolor”按钮可以改变主窗口背景颜色;  9、“×?”按钮关闭帮助窗口" "\r\n\r\n"
    "10、程序热键：“Alt+C”－出题；“Alt+W”－开始；Alt+J”－交卷；“Alt+S”－导出；“Alt+X”－退出";
// clang-format on

void math_main_open(MathMain& w) {
  w.Timer(0);
  f_resize(w);
  w.mle_1.text = kHelpText;
  settings_restore(w);
  w.il_enter = 0;
  w.il_number = 52;
  w.ddlb_1.text = "52";
  w.ddlb_2.text = "39";
  w.ddlb_3.text = "26";
  w.ddlb_2.visible = false;
  w.ddlb_3.visible = false;
}

void cb_6_clicked(MathMain& w) {
  if (w.mle_1.visible) {
    w.mle_1.visible = false;
    w.cb_6.text = "?";
  } else {
    w.mle_1.visible = true;
    w.cb_6.text = "×?";
  }
}

void shl_9_clicked(MathMain& w) {
  long ll_color = 0;  // the dialog opens at black, whatever the grid shows
  const std::int16_t li_return = rt::ToInteger(static_cast<std::int32_t>(w.rt.ChooseColor(ll_color)));
  if (li_return == 0) return;
  w.dw_1.modify("DataWindow.Color = " + rt::String(static_cast<long long>(ll_color)));
  w.shl_9.backcolor = ll_color;
}

}  // namespace math
