/*
 * Builds the widget in which a person edits the list of values handed to the module: a count, a
 * path choice and one row per value. The rows hold the data; the count decides how many there are,
 * and the path combo is a view of rows 7 and 11 that can also write them. An edit to a row or to
 * the count ends in ShowPath, which reads those two rows again, and then in Changed. Params
 * collects the list from the rows, or nothing while one of them is bad.
 */
#include "ParameterEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ParameterField.h"
#include "TillOptions.h"
#include "capture/HostValues.h"

namespace {
// In the order of the entries added to path_, since these values serve as its indexes.
enum PathChoice { FormPath, PinpadPath, OtherPath };
// The two values that choose the path.
constexpr size_t kTef = Cli_Mox04526::HostValueIndex("tef"), kPinpad = Cli_Mox04526::HostValueIndex("pinpad");

// What the value at `index` is for; past the table, nothing.
QString Use(int index) {
  // The list can be longer than the table, so a row past its end is labelled as not read.
  if (static_cast<size_t>(index) < Cli_Mox04526::kHostValues.size())
    return QString::fromUtf8(Cli_Mox04526::kHostValues[static_cast<size_t>(index)].purpose);
  return QStringLiteral("não lido");
}
}  // namespace

ParameterEditor::ParameterEditor(QWidget* parent)
    : QWidget(parent),
      count_(new QSpinBox(this)),
      path_(new QComboBox(this)),
      grid_(nullptr),
      scroll_(new QScrollArea(this)),
      rows_(new QWidget) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  count_->setRange(0, 1000);
  count_->setAccessibleName(QStringLiteral("Valores na lista"));
  path_->setAccessibleName(QStringLiteral("Caminho"));
  top->addRow(QStringLiteral("&Valores na lista:"), count_);
  path_->addItems({QStringLiteral("Formulário (7 = \"N\", 11 = \"F\")"),
                   QStringLiteral("PinPad (7 = \"S\", 11 = \"T\")"), QStringLiteral("Outros valores (abaixo)")});
  top->addRow(QStringLiteral("&Caminho:"), path_);
  layout->addLayout(top);

  auto* rowsLayout = new QVBoxLayout(rows_);
  grid_ = new QGridLayout;
  grid_->setColumnStretch(3, 1);
  grid_->setColumnMinimumWidth(3, 140);
  rowsLayout->addLayout(grid_);
  rowsLayout->addStretch(1);
  grid_->addWidget(new QLabel(QStringLiteral("<b>Nº</b>"), rows_), 0, 0);
  grid_->addWidget(new QLabel(QStringLiteral("<b>Uso</b>"), rows_), 0, 1);
  grid_->addWidget(new QLabel(QStringLiteral("<b>Tipo</b>"), rows_), 0, 2);
  grid_->addWidget(new QLabel(QStringLiteral("<b>Valor</b>"), rows_), 0, 3);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(rows_);
  layout->addWidget(scroll_, 1);

  // A count changed by hand. SetParams blocks this signal and announces the change itself, once
  // the values are in.
  connect(count_, &QSpinBox::valueChanged, this, [this](int count) {
    Resize(count);
    emit Changed();
  });
  // activated fires for a person's choice, not for setCurrentIndex, so ShowPath can move the combo
  // without coming back to ChoosePath.
  connect(path_, &QComboBox::activated, this, &ParameterEditor::ChoosePath);
}

// Defined here, where ParameterField is a complete type, because unique_ptr must be able to delete
// it.
ParameterEditor::~ParameterEditor() = default;

void ParameterEditor::SetParams(const std::vector<Variant>& params) {
  {
    // Blocked so that the new count is not announced while the rows still hold the old values.
    const QSignalBlocker block(count_);
    count_->setValue(static_cast<int>(params.size()));
  }
  // Called outright, as the blocked spin box cannot do it; the loop below needs a row for each
  // value.
  Resize(static_cast<int>(params.size()));
  for (size_t i = 0; i < params.size(); ++i) fields_[i]->SetValue(params[i]);
  emit Changed();
}

std::optional<std::vector<Variant>> ParameterEditor::Params() const {
  std::vector<Variant> params;
  for (const auto& field : fields_) {
    auto value = field->Value();
    // One unreadable row withholds the whole list; leaving it out would move the later values to
    // wrong places.
    if (!value) return std::nullopt;
    params.push_back(std::move(*value));
  }
  return params;
}

QString ParameterEditor::PathName() const {
  switch (path_->currentIndex()) {
    case FormPath: return QStringLiteral("formulário");
    case PinpadPath: return QStringLiteral("PinPad");
    default: return QStringLiteral("outros valores em 7 e 11");
  }
}

void ParameterEditor::Resize(int count) {
  const int had = static_cast<int>(fields_.size());
  // Shrinks at most, since growing here would add null pointers. From 17 rows to 12 the last 5 go;
  // from 12 to 17 the first 12 keep what was typed.
  fields_.resize(static_cast<size_t>(std::min(had, count)));
  if (count > had) {
    const std::vector<Variant> defaults = DefaultParams(count, false);
    for (int i = had; i < count; ++i) {
      auto field = std::make_unique<ParameterField>(i, Use(i), rows_, grid_, i + 1);
      // Set before the connection below, so filling a new row with its default does not emit
      // Changed.
      field->SetValue(defaults[static_cast<size_t>(i)]);
      connect(field.get(), &ParameterField::Changed, this, [this] {
        ShowPath();
        emit Changed();
      });
      fields_.push_back(std::move(field));
    }
  }
  // As wide as the rows, so only the list of values scrolls.
  scroll_->setMinimumWidth(rows_->sizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width() +
                           2 * scroll_->frameWidth());
  ShowPath();
}

void ParameterEditor::ChoosePath(int choice) {
  // Choosing the other values writes nothing: ShowPath puts the combo back to what the rows say,
  // so with "N" and "F" it returns to the form.
  if (choice == OtherPath || fields_.size() <= kPinpad) return ShowPath();
  const bool pinpad = choice == PinpadPath;
  fields_[kTef]->SetValue(Variant(AnsiString(pinpad ? "S" : "N")));
  fields_[kPinpad]->SetValue(Variant(AnsiString(pinpad ? "T" : "F")));
}

void ParameterEditor::ShowPath() {
  // Value 11 exists from a length of 12 on; a shorter list has no path to choose and shows
  // OtherPath.
  path_->setEnabled(fields_.size() > kPinpad);
  int choice = OtherPath;
  if (fields_.size() > kPinpad) {
    const auto tef = fields_[kTef]->PlainText(), pinpad = fields_[kPinpad]->PlainText();
    if (tef == QStringLiteral("N") && pinpad == QStringLiteral("F")) choice = FormPath;
    if (tef == QStringLiteral("S") && pinpad == QStringLiteral("T")) choice = PinpadPath;
  }
  path_->setCurrentIndex(choice);
}
