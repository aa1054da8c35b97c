#pragma once

class QDialog;
class QLabel;

namespace bench {

// The plain-Qt side of the comparisons: the capture form's 56 controls as a
// QFrame, three QLabels and 52 QPushButtons on a frameless black dialog (57
// widgets with it), with the form's bounds, captions and fonts, none of them
// taking the focus. Returns the label where the entry line stands, empty.
QLabel* AddPlainQtControls(QDialog& dialog);

}  // namespace bench
