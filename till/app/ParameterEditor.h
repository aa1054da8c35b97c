#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "rtl/Variant.h"

class ParameterField;
class QComboBox;
class QGridLayout;
class QScrollArea;
class QSpinBox;

// The host's list as the till passes it: how many values, the path (form or
// PIN pad, from values 7 and 11), and each value with its kind.
class ParameterEditor : public QWidget {
  Q_OBJECT
 public:
  explicit ParameterEditor(QWidget* parent = nullptr);
  ~ParameterEditor() override;

  void SetParams(const std::vector<Variant>& params);
  // nullopt while a field holds a value that does not read as its kind.
  std::optional<std::vector<Variant>> Params() const;
  // The path values 7 and 11 lead to, as the path choice names it.
  QString PathName() const;

 signals:
  void Changed();

 private:
  void Resize(int count);
  void ChoosePath(int choice);
  void ShowPath();

  QSpinBox* count_;
  QComboBox* path_;
  QGridLayout* grid_;
  QScrollArea* scroll_;
  QWidget* rows_;
  std::vector<std::unique_ptr<ParameterField>> fields_;
};
