#include "FormReader_p.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QMetaEnum>
#include <QMetaProperty>

#include "dfm/DfmBinary.h"
#include "dfm/DfmObject.h"
#include "rtl/SysUtils.h"
#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"
#include "vcl/TForm.h"
#include "vcl/TPersistent.h"

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw EReadError(AnsiString::FromUtf8("Erro ao ler " + where + ": " + what));
}

// A property's place, "Component.Property", spelled out only for an error:
// a form sets some 1 400 properties and almost never fails.
struct Where {
  const std::string& object;
  const std::string& property;
};

[[noreturn]] void Fail(const Where& where, const std::string& what) {
  Fail(where.object + "." + where.property, what);
}

// Searches the form's own class first, so a handler declared there wins over an inherited one of
// the same name. Signals and slots have another method type and do not match. An invalid
// QMetaMethod means not found.
QMetaMethod FindHandler(QObject* root, const std::string& name) {
  const QMetaObject* mo = root->metaObject();
  for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
    QMetaMethod m = mo->method(i);
    if (m.methodType() == QMetaMethod::Method && m.access() == QMetaMethod::Public && m.name() == name.c_str())
      return m;
  }
  // Handlers may also be inherited from a form class's ancestors.
  for (int i = 0; i < mo->methodOffset(); ++i) {
    QMetaMethod m = mo->method(i);
    if (m.methodType() == QMetaMethod::Method && m.name() == name.c_str()) return m;
  }
  return {};
}

class Reader {
 public:
  explicit Reader(TForm* root) : root_(root) {}

  // The root's own properties; its children follow one by one (ReadChild).
  void ReadRoot(const dfm::DfmObject& object) {
    if (object.className != root_->metaObject()->className())
      Fail(object.name, "o recurso é de " + object.className + ", não de " + root_->metaObject()->className());
    root_->SetName(AnsiString(object.name));
    SetProperties(root_, object);
  }

  // One component and its children, created in `parent`.
  void ReadChild(TComponent* parent, const dfm::DfmObject& child) {
    if (child.name.empty()) Fail(child.className, "componente sem nome");
    if (root_->FindComponent(AnsiString(child.name))) Fail(child.name, "já existe um componente com esse nome");
    TComponentFactory factory = FindComponentClass(child.className);
    if (!factory) Fail(child.name, "classe " + child.className + " não registrada");
    TComponent* component = factory(root_);
    created_.push_back(component);
    component->SetLoading(true);
    component->SetName(AnsiString(child.name));
    if (auto* control = dynamic_cast<TControl*>(component)) {
      auto* parentControl = dynamic_cast<TControl*>(parent);
      if (!parentControl) Fail(child.name, "controle dentro de um componente não visual");
      // A new child stacks above its older siblings: stored order is z-order.
      control->SetParent(parentControl);
    }
    BindField(child.name, component);
    SetProperties(component, child);
    for (const dfm::DfmObject& grandchild : child.children) ReadChild(component, grandchild);
  }

  // Undoes a failed read. The form's fields are set to null first, so none is left pointing at a
  // component deleted below.
  void DestroyCreated() {
    for (int index : boundFields_) {
      QMetaProperty field = root_->metaObject()->property(index);
      QObject* none = nullptr;
      field.write(root_, QVariant(field.metaType(), &none));
    }
    // A parent is recorded before its children, so deleting from the back removes children first
    // and no pointer here is deleted through its parent beforehand.
    while (!created_.empty()) {
      delete created_.back();
      created_.pop_back();
    }
  }

 private:
  // A root property of pointer type named like the component is the form's
  // field for it: the reader fills it, so the form's code reaches each of its
  // components through a field of its own and never looks one up by name.
  void BindField(const std::string& name, TComponent* component) {
    const QMetaObject* mo = root_->metaObject();
    const int index = mo->indexOfProperty(name.c_str());
    if (index < 0) return;
    QMetaProperty field = mo->property(index);
    const QMetaObject* fieldClass = field.metaType().metaObject();
    // A property that merely shares the component's name but is no QObject pointer is left alone,
    // without an error.
    if (!(field.metaType().flags() & QMetaType::PointerToQObject) || !fieldClass) return;
    QObject* object = component->PropertyObject();
    if (!object->metaObject()->inherits(fieldClass))
      Fail(name, std::string("o campo do formulário é de ") + fieldClass->className() + ", o componente de " +
                     object->metaObject()->className());
    // The variant is built in the field's own pointer type from the address of the pointer, so the
    // write needs no conversion.
    field.write(root_, QVariant(field.metaType(), &object));
    boundFields_.push_back(index);
  }

  static int Int32(const Where& where, const dfm::DfmValue& v) {
    if (!v.IsInteger()) Fail(where, "esperado um inteiro");
    const int64_t n = v.AsInteger();
    if (n < INT32_MIN || n > INT32_MAX) Fail(where, "inteiro fora dos limites");
    return static_cast<int>(n);
  }

  void SetProperties(TComponent* component, const dfm::DfmObject& object) {
    for (const dfm::DfmProperty& p : object.properties) SetProperty(component, object, p);
  }

  void SetProperty(TComponent* component, const dfm::DfmObject& object, const dfm::DfmProperty& p) {
    const Where where{object.name, p.name};
    const std::string_view name = p.name;
    if (name == "Tag") {
      component->SetTag(Int32(where, p.value));
      return;
    }
    if ((name == "Left" || name == "Top") && !dynamic_cast<TControl*>(component)) {
      (name == "Left" ? component->DesignLeft : component->DesignTop) = Int32(where, p.value);
      return;
    }
    if (name.size() > 2 && name.substr(0, 2) == "On" && name.find('.') == std::string_view::npos) {
      if (p.value.type == dfm::ValueType::Nil) return;
      if (p.value.type != dfm::ValueType::Ident) Fail(where, "esperado o nome de um manipulador");
      QMetaMethod handler = FindHandler(root_, p.value.bytes);
      if (!handler.isValid())
        Fail(where, "manipulador " + p.value.bytes + " não existe em " + root_->metaObject()->className());
      if (!component->BindEvent(p.name, root_, handler))
        Fail(where, "evento inexistente em " + std::string(component->ClassName()));
      return;
    }

    // Walk the dotted path through object properties to the last part.
    QObject* target = component->PropertyObject();
    std::string_view rest = name;
    for (size_t dot; (dot = rest.find('.')) != std::string_view::npos;) {
      const std::string_view part = rest.substr(0, dot);
      target = SubObject(where, target, part);
      rest.remove_prefix(dot + 1);
    }
    const std::string_view last = rest;
    ClassProperties& c = Class(target->metaObject());
    if (c.persistent && static_cast<TPersistent*>(target)->ReadProperty(last, p.value)) return;
    const Setter setter = Property(c, last);
    if (!setter.property.isValid())
      Fail(where, "propriedade " + std::string(last) + " inexistente em " + target->metaObject()->className());
    if (!setter.property.isWritable()) Fail(where, "propriedade somente leitura");
    if (!Write(where, setter, target, p.value)) Fail(where, "valor não aceito");
  }

  // What a property takes, resolved once per class and property.
  enum class Kind : uint8_t { Unsupported, Flags, Enum, Bool, Int, ColorOrCharset, Text, Real };

  struct Setter {
    QMetaProperty property;
    Kind kind = Kind::Unsupported;
    // The declaring class's moc-generated static metacall and the property's
    // index in that class: writing through it skips the QVariant and the
    // walk down the class chain's qt_metacall that QMetaProperty::write makes.
    QMetaObject::Data::StaticMetacallFunction metacall = nullptr;
    int index = -1;
    // A pointer to a QObject (Font in Font.Height).
    bool objectPointer = false;
  };

  static Setter MakeSetter(const QMetaProperty& prop) {
    Setter s;
    s.property = prop;
    const QMetaType type = prop.metaType();
    const std::string_view name = prop.name();
    if (prop.isFlagType())
      s.kind = Kind::Flags;
    else if (prop.isEnumType())
      s.kind = Kind::Enum;
    else if (type == QMetaType::fromType<bool>())
      s.kind = Kind::Bool;
    else if (type == QMetaType::fromType<int>())
      // Colour properties take colour names, Charset the character-set names.
      s.kind = (name.size() >= 5 && name.substr(name.size() - 5) == "Color") || name == "Charset" ? Kind::ColorOrCharset
                                                                                                  : Kind::Int;
    else if (type == QMetaType::fromType<AnsiString>())
      s.kind = Kind::Text;
    else if (type == QMetaType::fromType<double>())
      s.kind = Kind::Real;
    // Flags and enums are stored as int; only a type of that size is written in place.
    if ((s.kind == Kind::Flags || s.kind == Kind::Enum) && type.sizeOf() != sizeof(int)) s.kind = Kind::Unsupported;
    s.objectPointer = (type.flags() & QMetaType::PointerToQObject) != 0;
    if (const QMetaObject* declaring = prop.enclosingMetaObject()) {
      s.metacall = declaring->d.static_metacall;
      s.index = prop.relativePropertyIndex();
    }
    return s;
  }

  template <typename T>
  static bool WriteValue(const Setter& s, QObject* target, T value) {
    if (!s.metacall) return s.property.write(target, QVariant(s.property.metaType(), &value));
    // The layout QMetaProperty::write passes: the value, its QVariant (unused
    // for a typed property), the status a metacall may set, the flags.
    int status = -1;
    int flags = 0;
    void* argv[] = {&value, nullptr, &status, &flags};
    s.metacall(target, QMetaObject::WriteProperty, s.index, argv);
    return status != 0;
  }

  bool Write(const Where& where, const Setter& s, QObject* target, const dfm::DfmValue& v) {
    switch (s.kind) {
      case Kind::Flags: {
        if (v.type != dfm::ValueType::Set) Fail(where, "esperado um conjunto");
        const QMetaEnum e = s.property.enumerator();
        int bits = 0;
        for (const std::string& element : v.set) {
          bool ok = false;
          const int value = e.keyToValue(element.c_str(), &ok);
          if (!ok) Fail(where, "elemento " + element + " desconhecido");
          bits |= value;
        }
        return WriteValue(s, target, bits);
      }
      case Kind::Enum: {
        if (v.type != dfm::ValueType::Ident) Fail(where, "esperado um identificador");
        bool ok = false;
        const int value = s.property.enumerator().keyToValue(v.bytes.c_str(), &ok);
        if (!ok) Fail(where, "valor " + v.bytes + " desconhecido");
        return WriteValue(s, target, value);
      }
      case Kind::Bool:
        if (v.type == dfm::ValueType::True) return WriteValue(s, target, true);
        if (v.type == dfm::ValueType::False) return WriteValue(s, target, false);
        Fail(where, "esperado True ou False");
      case Kind::Int:
      case Kind::ColorOrCharset:
        if (v.IsInteger()) return WriteValue(s, target, Int32(where, v));
        if (s.kind == Kind::ColorOrCharset && v.type == dfm::ValueType::Ident)
          if (auto n = NamedInt(v.bytes)) return WriteValue(s, target, *n);
        Fail(where, "esperado um inteiro");
      case Kind::Text:
        if (!v.IsString()) Fail(where, "esperado um texto");
        return WriteValue(s, target, v.AsAnsiString());
      case Kind::Real:
        if (v.IsInteger()) return WriteValue(s, target, static_cast<double>(v.AsInteger()));
        if (v.type == dfm::ValueType::Single || v.type == dfm::ValueType::Double || v.type == dfm::ValueType::Extended)
          return WriteValue(s, target, static_cast<double>(v.real));
        Fail(where, "esperado um número");
      case Kind::Unsupported: break;
    }
    Fail(where, std::string("tipo de propriedade não suportado: ") + s.property.metaType().name());
  }

  // A colour or character-set name's value. A form names a handful of them
  // over and over, so the ones met are kept.
  std::optional<int> NamedInt(std::string_view ident) {
    for (const auto& [name, value] : namedInts_)
      if (name == ident) return value;
    const std::optional<int> value = IdentToInt(ident);
    if (value) namedInts_.emplace_back(ident, *value);
    return value;
  }

  // The object a property of `owner` holds (Font in Font.Height). A
  // control's Font.* properties come one after the other, so the last one
  // read is kept.
  QObject* SubObject(const Where& where, QObject* owner, std::string_view part) {
    if (owner == lastOwner_ && part == lastPart_) return lastSub_;
    const Setter s = Property(owner->metaObject(), part);
    if (!s.property.isValid())
      Fail(where, "propriedade " + std::string(part) + " inexistente em " + owner->metaObject()->className());
    QObject* sub = nullptr;
    if (s.metacall && s.objectPointer) {
      // Read in place, as QMetaProperty::read would through a QVariant.
      int status = -1;
      void* argv[] = {&sub, nullptr, &status};
      s.metacall(owner, QMetaObject::ReadProperty, s.index, argv);
    } else {
      sub = s.property.read(owner).value<QObject*>();
    }
    if (!sub) Fail(where, "propriedade " + std::string(part) + " não é um objeto");
    lastOwner_ = owner;
    lastPart_ = part;
    lastSub_ = sub;
    return sub;
  }

  // A class's property by name, looked up once per read: a form's many
  // controls of one class name the same properties, and each lookup walks
  // the class's properties and resolves the property's type. Controls of one
  // class store their properties in one order, so the entry after the last
  // one found is tried first. The names are kept as copies: each control's
  // part of the stream is read and dropped before the next.
  struct ClassProperties {
    const QMetaObject* mo;
    // A TPersistent reads some properties itself (ReadProperty).
    bool persistent;
    std::vector<std::pair<std::string, Setter>> entries;
    size_t next = 0;
  };

  Setter Property(const QMetaObject* mo, std::string_view name) { return Property(Class(mo), name); }

  Setter Property(ClassProperties& c, std::string_view name) {
    const QMetaObject* mo = c.mo;
    const size_t n = c.entries.size();
    for (size_t i = c.next; i < n; ++i)
      if (c.entries[i].first == name) return Found(c, i);
    for (size_t i = 0; i < c.next && i < n; ++i)
      if (c.entries[i].first == name) return Found(c, i);
    Setter setter;
    if (const int index = mo->indexOfProperty(std::string(name).c_str()); index >= 0)
      setter = MakeSetter(mo->property(index));
    c.entries.emplace_back(name, setter);
    c.next = n + 1;
    return setter;
  }

  static const Setter& Found(ClassProperties& c, size_t i) {
    c.next = i + 1;
    return c.entries[i].second;
  }

  ClassProperties& Class(const QMetaObject* mo) {
    if (lastClass_ && lastClass_->mo == mo) return *lastClass_;
    for (ClassProperties& c : classes_)
      if (c.mo == mo) return *(lastClass_ = &c);
    const bool persistent = mo->inherits(&TPersistent::staticMetaObject);
    return *(lastClass_ = &classes_.emplace_back(ClassProperties{mo, persistent, {}, 0}));
  }

  TForm* root_;
  // A deque keeps each class in place for lastClass_.
  std::deque<ClassProperties> classes_;
  ClassProperties* lastClass_ = nullptr;
  QObject* lastOwner_ = nullptr;
  std::string lastPart_;
  QObject* lastSub_ = nullptr;
  std::vector<TComponent*> created_;
  std::vector<int> boundFields_;
  std::vector<std::pair<std::string, int>> namedInts_;
};

}  // namespace

void ReadFormResource(TForm* root, std::span<const std::uint8_t> stream) {
  Reader reader(root);
  try {
    dfm::ReadBinaryByChild(
        stream, [&](const dfm::DfmObject& object) { reader.ReadRoot(object); },
        [&](const dfm::DfmObject& child) { reader.ReadChild(root, child); });
  } catch (...) {
    reader.DestroyCreated();
    throw;
  }
}
