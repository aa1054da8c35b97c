// Every catalogue key the module can ask for has a text, so a mistyped key
// in a table fails here instead of showing the key itself to the operator.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "capture/PinpadMessages.h"
#include "form/EntryRejection.h"
#include "form/TfrmDadosRuvo.h"

namespace {
std::vector<std::string> KeysTheModuleAsksFor() {
  std::vector<std::string> keys;
  for (const TRejectionDialog& row : kRejectionDialogs) keys.push_back(row.key);
  keys.push_back(Cli_Mox04526::kPerguntaPinpad);
  keys.push_back(Cli_Mox04526::kAguardaPinpad);
  for (const auto& m : Cli_Mox04526::kPinpadStatusMessages) keys.push_back(m.key);
  return keys;
}

// The keys of the form resource's own list, "KEY|text" per line.
std::set<std::string> FormListKeys(const TfrmDadosRuvo& form) {
  std::set<std::string> keys;
  for (const AnsiString& line : form.msgPadrao->Messages()->Items()) {
    const std::string& bytes = line.bytes();
    keys.insert(bytes.substr(0, bytes.find('|')));
  }
  return keys;
}

TEST(CatalogueKeys, EveryKeyTheModuleAsksForHasAText) {
  TfrmDadosRuvo form(nullptr);
  const std::set<std::string> formKeys = FormListKeys(form);
  for (const std::string& key : KeysTheModuleAsksFor()) {
    SCOPED_TRACE(key);
    const AnsiString text = form.msgPadrao->Msg(AnsiString(key));
    // The form's list answers first; a key it lacks must be the host catalogue's.
    EXPECT_NE(text.bytes(), key) << (formKeys.count(key) ? "in the form's list" : "in neither catalogue");
    EXPECT_FALSE(text.IsEmpty());
  }
}

TEST(CatalogueKeys, TheFormsOwnEntriesAreTheRejectionsAndTheQuestion) {
  TfrmDadosRuvo form(nullptr);
  std::set<std::string> expected = {Cli_Mox04526::kPerguntaPinpad};
  for (const TRejectionDialog& row : kRejectionDialogs) expected.insert(row.key);
  EXPECT_EQ(FormListKeys(form), expected);
}

// A reason without its row would raise an error instead of its dialog.
TEST(CatalogueKeys, EveryReasonButAcceptanceHasExactlyOneDialog) {
  using validation::Rejection;
  for (Rejection reason : {Rejection::EmptyEntry, Rejection::InvalidCard, Rejection::InvalidCpfOrCnpj}) {
    int rows = 0;
    for (const TRejectionDialog& row : kRejectionDialogs) rows += row.reason == reason;
    EXPECT_EQ(rows, 1) << static_cast<int>(reason);
  }
  for (const TRejectionDialog& row : kRejectionDialogs) EXPECT_NE(row.reason, Rejection::None);
}
}  // namespace
