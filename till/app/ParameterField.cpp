/*
 * Runs one row of the parameter grid: a kind combo, a text box and a true/false combo that share a
 * cell, and a line for the problem. SetValue turns a Variant into the command line's written form
 * and splits that into kind and text; Value puts the prefix back and parses it, so both follow the
 * command line's rules. ShowKind shows the input that fits the kind, and Check calls Value to mark
 * what does not read. ShowKind has to run first, because it may clear the text that Check looks
 * at.
 */
#include "ParameterField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ParamValue.h"

// The object itself gets no QObject parent, so whoever creates it must delete it.
ParameterField::ParameterField(int index, const QString& use, QWidget* parent, QGridLayout* grid, int row)
    : QObject(nullptr),
      index_(new QLabel(QString::number(index), parent)),
      use_(new QLabel(use, parent)),
      kind_(new QComboBox(parent)),
      text_(new QLineEdit(parent)),
      boolean_(new QComboBox(parent)),
      problem_(new QLabel(parent)) {
  index_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The uses wrap, so the rows fit a till's screen beside the rest.
  use_->setWordWrap(true);
  use_->setMinimumWidth(use_->fontMetrics().horizontalAdvance(QStringLiteral("Indicador de espera:")));
  // The order must match the Kind enum, since the combo's index is compared with its values.
  kind_->addItems({QStringLiteral("texto"), QStringLiteral("inteiro"), QStringLiteral("número"),
                   QStringLiteral("booleano"), QStringLiteral("nulo"), QStringLiteral("vazio")});
  kind_->setAccessibleName(QStringLiteral("Tipo do valor %1").arg(index));
  text_->setAccessibleName(QStringLiteral("Valor %1").arg(index));
  boolean_->addItems({QStringLiteral("verdadeiro"), QStringLiteral("falso")});
  boolean_->setAccessibleName(text_->accessibleName());
  problem_->setStyleSheet(QStringLiteral("color:#b00020;"));
  problem_->setVisible(false);
  problem_->setWordWrap(true);
  // What is wrong shows right under the value.
  auto* value = new QWidget(parent);
  auto* valueLayout = new QVBoxLayout(value);
  valueLayout->setContentsMargins(0, 0, 0, 0);
  valueLayout->setSpacing(0);
  valueLayout->addWidget(text_);
  valueLayout->addWidget(boolean_);
  valueLayout->addWidget(problem_);
  grid->addWidget(index_, row, 0);
  grid->addWidget(use_, row, 1);
  grid->addWidget(kind_, row, 2, Qt::AlignTop);
  grid->addWidget(value, row, 3);
  connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
    ShowKind();
    Check();
    emit Changed();
  });
  connect(text_, &QLineEdit::textChanged, this, [this] {
    Check();
    emit Changed();
  });
  connect(boolean_, &QComboBox::currentIndexChanged, this, &ParameterField::Changed);
  // The combos were filled before the signals were connected, so the first state, an empty text,
  // has to be set up by hand.
  ShowKind();
}

// The cell's layout made the cell widget the parent of text_, boolean_ and problem_, so deleting
// the cell deletes all three. The widget passed as `parent` must still exist at this point, or
// these pointers would already be dangling.
ParameterField::~ParameterField() {
  delete index_;
  delete use_;
  delete kind_;
  delete text_->parentWidget();
}

void ParameterField::SetValue(const Variant& value) {
  // The inputs change one after another, and unblocked each would report a half-set value. The
  // handlers' work is done once at the end instead.
  const QSignalBlocker blockKind(kind_), blockText(text_), blockBoolean(boolean_);
  // A kind with no written form falls back to its text behind s:, so that text is not mistaken for
  // a number or null.
  const std::string written = ParamValueText(value).value_or("s:" + value.ToAnsiString().ToUtf8());
  auto show = [&](Kind kind, const std::string& text) {
    kind_->setCurrentIndex(kind);
    text_->setText(QString::fromStdString(text));
  };
  if (written == "null")
    show(Null, "");
  else if (written == "empty")
    show(Empty, "");
  else if (written.rfind("i:", 0) == 0)
    show(Integer, written.substr(2));
  else if (written.rfind("d:", 0) == 0)
    show(Number, written.substr(2));
  else if (written.rfind("b:", 0) == 0) {
    show(Boolean, "");
    // True is the first entry and false the second; Value counts on the same order.
    boolean_->setCurrentIndex(written == "b:true" ? 0 : 1);
  } else
    show(Text, written.rfind("s:", 0) == 0 ? written.substr(2) : written);
  ShowKind();
  Check();
  emit Changed();
}

// The prefix goes in front whatever the box holds, so "null" or "i:5" under the text kind stays a
// string. Under the integer kind "12" becomes "i:12" and gives 12, while "1,5" as a number does
// not parse.
std::optional<Variant> ParameterField::Value() const {
  const std::string text = text_->text().toStdString();
  switch (kind_->currentIndex()) {
    case Text: return ParseParamValue("s:" + text);
    case Integer: return ParseParamValue("i:" + text);
    case Number: return ParseParamValue("d:" + text);
    case Boolean: return Variant(boolean_->currentIndex() == 0);
    case Null: return Variant::Null();
    default: return Variant();
  }
}

std::optional<QString> ParameterField::PlainText() const {
  if (kind_->currentIndex() != Text) return std::nullopt;
  return text_->text();
}

void ParameterField::ShowKind() {
  const int kind = kind_->currentIndex();
  text_->setVisible(kind != Boolean);
  boolean_->setVisible(kind == Boolean);
  text_->setEnabled(kind == Text || kind == Integer || kind == Number);
  // Null and Empty carry no text. Clearing leftover text fires textChanged, and so Check and
  // Changed once more, unless SetValue has the signals blocked.
  if (!text_->isEnabled()) text_->clear();
  text_->setPlaceholderText(text_->isEnabled() ? QString() : QStringLiteral("(sem valor)"));
}

void ParameterField::Check() {
  QString problem;
  if (!Value()) {
    switch (kind_->currentIndex()) {
      case Integer: problem = QStringLiteral("não é um inteiro de 32 bits"); break;
      case Number: problem = QStringLiteral("não é um número (ponto decimal)"); break;
      // Only the text kind lands here, as Boolean, Null and Empty always give a value.
      default: problem = QStringLiteral("caractere fora do Windows-1252"); break;
    }
  }
  problem_->setText(problem);
  problem_->setVisible(!problem.isEmpty());
  text_->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("QLineEdit{border:2px solid #b00020;}"));
  text_->setToolTip(problem);
}
