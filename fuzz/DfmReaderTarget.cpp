#include <QApplication>

#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "FuzzTargets.h"
#include "PropertyViolation.h"
#include "TFuzzForm.h"
#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmValue.h"
#include "dfm/DfmText.h"
#include "rtl/Exception.h"
#include "vcl/FormReader_p.h"

namespace fuzz {
namespace {
// The form reader builds widgets: one application for the whole run.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// The choices a stream may make that the writer makes its own way: the width
// of an integer (the writer picks the smallest of Int8/Int16/Int32; Int64
// stays) and String against LString (by length). The same tree otherwise.
void NormalizeValue(dfm::DfmValue& v);

void NormalizeProperties(std::vector<dfm::DfmProperty>& properties) {
  for (auto& p : properties) NormalizeValue(p.value);
}

void NormalizeValue(dfm::DfmValue& v) {
  using dfm::ValueType;
  if (v.type == ValueType::Int8 || v.type == ValueType::Int16 || v.type == ValueType::Int32)
    v = dfm::DfmValue::MakeInteger(v.integer);
  else if (v.type == ValueType::String || v.type == ValueType::LString)
    v = dfm::DfmValue::MakeString(v.bytes);
  for (auto& item : v.list) NormalizeValue(item);
  for (auto& item : v.collection) NormalizeProperties(item.properties);
}

void Normalize(dfm::DfmObject& o) {
  NormalizeProperties(o.properties);
  for (auto& child : o.children) Normalize(child);
}
}  // namespace

void DfmReader(const std::uint8_t* data, std::size_t size) {
  dfm::DfmObject tree;
  try {
    tree = dfm::ReadBinary(std::span(data, size));
  } catch (const Exception&) {
    return;  // refused with the layer's error: what bad input should get
  }

  // What the writer accepts, it writes so that both readers give the tree back.
  std::vector<std::uint8_t> written;
  try {
    written = dfm::WriteBinary(tree);
  } catch (const Exception&) {
    return;  // a tree the text form could not carry; refused as documented
  }
  const dfm::DfmObject reread = dfm::ReadBinary(written);
  dfm::DfmObject normalized = tree;
  Normalize(normalized);
  Require(reread == normalized, "binary written from a read tree reads back to another tree");
  Require(dfm::WriteBinary(reread) == written, "writing the tree read back gives other bytes");
  Require(dfm::ParseText(dfm::WriteText(tree)) == reread, "the text dump of a read tree parses to another tree");

  // The form reader on the same tree under a root of its own class: it either
  // builds the form or raises a read error and leaves no child behind.
  EnsureApplication();
  tree.className = TFuzzForm::staticMetaObject.className();
  try {
    written = dfm::WriteBinary(tree);
  } catch (const Exception&) {
    return;
  }
  auto form = std::make_unique<TFuzzForm>(nullptr);
  try {
    ReadFormResource(form.get(), written);
  } catch (const Exception&) {
    Require(form->ComponentCount() == 0, "a refused form resource left components on the form");
  }
}

}  // namespace fuzz
