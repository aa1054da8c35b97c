#pragma once

class QDialog;
class QLabel;

namespace bench {

// The capture form as a Qt developer would write it to look the same: a
// white panel with the form's orange-red edge, three QLabels, and 52 keys
// painted by a small QAbstractButton subclass as flat rounded faces with
// their captions and the form's own BMP pictures, decoded with
// QImage::loadFromData. Bounds, captions, fonts, colours and pictures come
// from the form source (FormGeometry.h). Returns the entry line's label, empty.
QLabel* AddDrawnQtControls(QDialog& dialog);

// Decodes one of the form's pictures through Qt's image reader, as a till
// that has shown any picture has done long before its first capture.
void WarmImageReader();

}  // namespace bench
