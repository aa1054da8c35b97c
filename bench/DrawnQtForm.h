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
//
// Lean draws the same pixels with less work, as a developer tuning it would:
// the pictures drawn as decoded (their ground is the key's fill, so no pixel
// needs to be made transparent) and each key's caption placed once, not on
// every paint. Planted paints the keys in a wrong fill, a fault the look
// check must refuse.
enum class DrawnLook { Plain, Lean, Planted };
QLabel* AddDrawnQtControls(QDialog& dialog, DrawnLook look = DrawnLook::Plain);

// Decodes one of the form's pictures through Qt's image reader, as a till
// that has shown any picture has done long before its first capture.
void WarmImageReader();

}  // namespace bench
