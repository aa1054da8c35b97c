/*
 * Lets a person set how the simulated PIN pad behaves and how the module's question is answered,
 * and turns the widgets into a PinpadBehaviour and back. The radio buttons choose the kind, and
 * Check enables the fields that kind uses and marks those that do not read. Each change to the
 * kind, status or texts runs Check before Changed goes out, so listeners find the marks up to
 * date. Behaviour reads the widgets afresh on each call; nothing is stored beside them.
 */
#include "PinpadEditor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ParamValue.h"
#include "PinpadStatuses.h"

namespace {
// In the order of the entries added to answer_, since these values serve as its indexes.
enum AnswerChoice { AskOnScreen, AnswerYes, AnswerNo };
const int kOtherStatus = -1;  // the status combo's "other value" entry

// The s: prefix makes the whole entry count as text, so "null" or "i:1" passes as typed and just a
// character that Windows-1252 lacks fails.
bool ReadsAsText(const QLineEdit* edit) {
  return ParseParamValue("s:" + edit->text().toStdString()).has_value();
}
}  // namespace

PinpadEditor::PinpadEditor(QWidget* parent)
    : QGroupBox(QStringLiteral("PinPad"), parent),
      answer_(new QComboBox(this)),
      kind_(new QButtonGroup(this)),
      status_(new QComboBox(this)),
      otherStatus_(new QLineEdit(this)),
      text_(new QLineEdit(this)),
      message_(new QLineEdit(this)),
      problem_(new QLabel(this)) {
  auto* layout = new QGridLayout(this);
  answer_->setAccessibleName(QStringLiteral("Pergunta do PinPad"));
  answer_->addItems(
      {QStringLiteral("mostrar na tela"), QStringLiteral("responder sim"), QStringLiteral("responder não")});
  auto* question = new QLabel(QStringLiteral("&Pergunta “Deseja informar o CPF/CNPJ no PinPad?”:"), this);
  question->setBuddy(answer_);
  question->setWordWrap(true);
  layout->addWidget(question, 0, 0, 1, 2);
  layout->addWidget(answer_, 0, 2, 1, 2);
  // The meanings are long; the list shows them whole when it opens.
  status_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  status_->setMinimumContentsLength(10);

  auto* answers = new QRadioButton(QStringLiteral("Responder com o &status"), this);
  auto* raises = new QRadioButton(QStringLiteral("Simular um &erro"), this);
  auto* window = new QRadioButton(QStringLiteral("Abrir a &janela do PinPad"), this);
  // The button ids are the Kind values themselves, so checkedId() casts straight back to a Kind
  // and SetBehaviour finds the button by its kind.
  kind_->addButton(answers, int(PinpadBehaviour::Kind::Answer));
  kind_->addButton(raises, int(PinpadBehaviour::Kind::Error));
  kind_->addButton(window, int(PinpadBehaviour::Kind::Window));
  for (const PinpadStatus& s : PinpadStatuses())
    status_->addItem(QStringLiteral("%1 — %2").arg(s.code).arg(QString::fromUtf8(s.meaning)), s.code);
  status_->addItem(QStringLiteral("outro valor (abaixo)"), kOtherStatus);
  status_->setAccessibleName(QStringLiteral("Status do PinPad"));
  otherStatus_->setPlaceholderText(QStringLiteral("11, -1, d:2.5, null…"));
  otherStatus_->setAccessibleName(QStringLiteral("Outro status"));
  text_->setPlaceholderText(QStringLiteral("texto devolvido, ex.: 52998224725"));
  text_->setAccessibleName(QStringLiteral("Texto devolvido pelo PinPad"));
  message_->setPlaceholderText(QStringLiteral("mensagem do erro"));
  message_->setAccessibleName(QStringLiteral("Mensagem do erro do PinPad"));
  problem_->setStyleSheet(QStringLiteral("color:#b00020;"));
  problem_->setWordWrap(true);

  // The status's meaning and the other value's hint read whole on rows of their own.
  auto* other = new QLabel(QStringLiteral("Outro status:"), this);
  other->setBuddy(otherStatus_);
  layout->addWidget(answers, 1, 0);
  layout->addWidget(status_, 2, 0, 1, 4);
  layout->addWidget(other, 3, 0, Qt::AlignRight);
  layout->addWidget(otherStatus_, 3, 1, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("Texto:"), this), 4, 0, Qt::AlignRight);
  layout->addWidget(text_, 4, 1, 1, 3);
  layout->addWidget(raises, 5, 0);
  layout->addWidget(message_, 5, 1, 1, 3);
  layout->addWidget(window, 6, 0);
  layout->addWidget(problem_, 7, 0, 1, 4);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);

  // Switching the kind toggles two radio buttons, so this runs twice for one click; Check works
  // from the current state and gives the same result both times.
  auto changed = [this] {
    Check();
    emit Changed();
  };
  // Passed straight on, without Check: the answer to the question enables no field and cannot be
  // invalid.
  connect(answer_, &QComboBox::currentIndexChanged, this, &PinpadEditor::Changed);
  connect(kind_, &QButtonGroup::idToggled, this, changed);
  connect(status_, &QComboBox::currentIndexChanged, this, changed);
  for (QLineEdit* edit : {otherStatus_, text_, message_}) connect(edit, &QLineEdit::textChanged, this, changed);
  // Gives the group its first checked button; until then checkedId() is -1, which is no Kind. It
  // comes after the connections and once all the widgets exist, as Check touches them.
  SetBehaviour(PinpadBehaviour{PinpadBehaviour::Kind::Window, "5", ""});
}

void PinpadEditor::SetAnswer(std::optional<bool> answer) {
  answer_->setCurrentIndex(!answer ? AskOnScreen : *answer ? AnswerYes : AnswerNo);
}

std::optional<bool> PinpadEditor::Answer() const {
  if (answer_->currentIndex() == AskOnScreen) return std::nullopt;
  return answer_->currentIndex() == AnswerYes;
}

// Each widget set here can emit Changed, so a listener may hear it several times with the fields
// half set; the last one heard comes when they are all in place.
void PinpadEditor::SetBehaviour(const PinpadBehaviour& b) {
  kind_->button(int(b.kind))->setChecked(true);
  // A status from the table is chosen by name; any other, "05" included, is written out.
  int listed = -1;
  // Stops before the last entry, whose data is -1: a status of "-1" would match it, count as
  // listed and have its text cleared below instead of written out.
  for (int i = 0; i < status_->count() - 1; ++i)
    if (std::to_string(status_->itemData(i).toInt()) == b.status) listed = i;
  status_->setCurrentIndex(listed >= 0 ? listed : status_->count() - 1);
  otherStatus_->setText(listed >= 0 ? QString() : QString::fromStdString(b.status));
  // Just the field that belongs to the kind is written; the other keeps its text, so an error
  // message and an answer text can stand side by side.
  if (b.kind == PinpadBehaviour::Kind::Error)
    message_->setText(QString::fromStdString(b.text));
  else
    text_->setText(QString::fromStdString(b.text));
  Check();
}

std::string PinpadEditor::Status() const {
  // A listed status comes back as its plain number, 5 as "5"; for the last entry the typed text is
  // returned as it stands, read or not.
  const int code = status_->currentData().toInt();
  return code == kOtherStatus ? otherStatus_->text().toStdString() : std::to_string(code);
}

std::optional<PinpadBehaviour> PinpadEditor::Behaviour() const {
  PinpadBehaviour b;
  b.kind = PinpadBehaviour::Kind(kind_->checkedId());
  b.status = Status();
  b.text = (b.kind == PinpadBehaviour::Kind::Error ? message_ : text_)->text().toStdString();
  // The window uses neither status nor text, so fixed ones are returned, before the checks below:
  // what was left in the disabled fields then neither blocks the result nor makes two window
  // behaviours compare unequal.
  if (b.kind == PinpadBehaviour::Kind::Window) return PinpadBehaviour{b.kind, "5", ""};
  if (!PinpadStatusValue(b.status) || !ParseParamValue("s:" + b.text)) return std::nullopt;
  return b;
}

// Brings the enabled fields, the marks and the message into line with the current choices. It
// emits nothing, so it can be called at any time after construction of the widgets.
void PinpadEditor::Check() {
  const auto kind = PinpadBehaviour::Kind(kind_->checkedId());
  const bool answers = kind == PinpadBehaviour::Kind::Answer;
  // The fields are enabled first because the marks below ask isEnabled(): a field the chosen kind
  // does not use is not marked, whatever it holds.
  status_->setEnabled(answers);
  otherStatus_->setEnabled(answers && status_->currentData().toInt() == kOtherStatus);
  text_->setEnabled(answers);
  message_->setEnabled(kind == PinpadBehaviour::Kind::Error);
  QString problem;
  auto mark = [&](QLineEdit* edit, bool bad, const QString& why) {
    edit->setStyleSheet(bad ? QStringLiteral("QLineEdit{border:2px solid #b00020;}") : QString());
    edit->setToolTip(bad ? why : QString());
    // The last bad field gives the text of the label. With both a bad status and a bad text, the
    // label speaks of the text, while each field keeps its own reason as its tooltip.
    if (bad) problem = why;
  };
  mark(otherStatus_, otherStatus_->isEnabled() && !PinpadStatusValue(Status()),
       QStringLiteral("Status inválido: um inteiro ou um valor como em --param (d:2.5, null…)."));
  mark(text_, text_->isEnabled() && !ReadsAsText(text_), QStringLiteral("O texto tem caractere fora do Windows-1252."));
  mark(message_, message_->isEnabled() && !ReadsAsText(message_),
       QStringLiteral("A mensagem tem caractere fora do Windows-1252."));
  problem_->setText(problem);
  // Hidden when there is nothing to say, so the label takes no row in the layout.
  problem_->setVisible(!problem.isEmpty());
}
