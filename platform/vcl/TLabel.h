#pragma once

#include "vcl/TControl.h"

// A caption drawn in the control's font. Transparent labels show what lies
// beneath; AutoSize fits the label to its text, keeping the edge its
// Alignment anchors (the right edge when right-justified).
class VCL_API TLabel : public TControl {
  Q_OBJECT
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
 public:
  explicit TLabel(TComponent* owner);

  bool Transparent() const { return transparent_; }  // default false
  void SetTransparent(bool v) {
    transparent_ = v;
    update();
  }
  bool AutoSize() const { return autoSize_; }  // default true
  void SetAutoSize(bool v);
  bool WordWrap() const { return wordWrap_; }  // default false
  void SetWordWrap(bool v);
  Vcl::TAlignment Alignment() const { return alignment_; }  // default taLeftJustify
  void SetAlignment(Vcl::TAlignment a) {
    alignment_ = a;
    update();
  }
  void SetCaption(const AnsiString& caption) override;
  void Loaded() override;
  // Whether the label shows what is typed into an entry line (default
  // false): assistive technology then reads it as a read-only text field,
  // with Text and Value interfaces, and hears every change of its caption.
  bool ShowsEntry() const { return showsEntry_; }
  void SetShowsEntry(bool v) { showsEntry_ = v; }

 protected:
  void Paint(QPainter& painter) override;
  void FontChanged() override;

 private:
  void AdjustBounds();
  int TextFlags() const;

  bool transparent_ = false;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool showsEntry_ = false;
  Vcl::TAlignment alignment_ = Vcl::taLeftJustify;
  QString text_;
};
