#include "MetaModel.h"

namespace aafmodel {

namespace {
// Type definitions can refer to each other in a file; a damaged file could
// make them refer in a circle. Chains longer than this are treated as broken.
constexpr int kMaxTypeDepth = 32;
// The same for class hierarchies (the deepest real one has a handful of levels).
constexpr int kMaxClassDepth = 64;
}  // namespace

std::unique_ptr<MetaModel> MetaModel::withBuiltins() {
  auto model = std::make_unique<MetaModel>();
  for (ClassDefinition& cls : builtinClassDefinitions()) model->addClass(std::move(cls));
  for (TypeDefinition& type : builtinTypeDefinitions()) model->addType(std::move(type));
  return model;
}

std::unique_ptr<MetaModel> MetaModel::over(std::shared_ptr<const MetaModel> base) {
  auto model = std::make_unique<MetaModel>();
  model->base_ = std::move(base);
  return model;
}

void MetaModel::addClass(ClassDefinition def) {
  def.parentDefinition = nullptr;  // a link names a class of this model, set by linkParents
  auto it = classes_.find(def.id);
  if (it == classes_.end()) {
    classes_.emplace(def.id, std::make_unique<ClassDefinition>(std::move(def)));
    return;
  }
  ClassDefinition& known = *it->second;
  std::vector<PropertyDefinition> merged = std::move(known.properties);
  for (PropertyDefinition& prop : def.properties) {
    bool replaced = false;
    for (PropertyDefinition& old : merged) {
      if (old.id == prop.id) {
        old = prop;
        replaced = true;
        break;
      }
    }
    if (!replaced) merged.push_back(std::move(prop));
  }
  known = std::move(def);
  known.properties = std::move(merged);
}

void MetaModel::addType(TypeDefinition def) {
  auto it = types_.find(def.id);
  if (it == types_.end()) {
    types_.emplace(def.id, std::make_unique<TypeDefinition>(std::move(def)));
  } else {
    *it->second = std::move(def);
  }
}

const ClassDefinition* MetaModel::findClass(const aafUID_t& id) const {
  // A model over a file's model usually adds no class of its own.
  if (!classes_.empty()) {
    auto it = classes_.find(id);
    if (it != classes_.end()) return it->second.get();
  }
  return base_ ? base_->findClass(id) : nullptr;
}

const TypeDefinition* MetaModel::findType(const aafUID_t& id) const {
  auto it = types_.find(id);
  if (it != types_.end()) return it->second.get();
  return base_ ? base_->findType(id) : nullptr;
}

void MetaModel::linkParents() {
  for (auto& [id, cls] : classes_) cls->parentDefinition = parentOf(*cls);
}

const ClassDefinition* MetaModel::parentOf(const ClassDefinition& cls) const {
  if (cls.parentDefinition) return cls.parentDefinition;
  if (cls.parent == cls.id) return nullptr;
  return findClass(cls.parent);
}

const PropertyDefinition* MetaModel::findProperty(const ClassDefinition& cls, aafUInt16 pid) const {
  const ClassDefinition* current = &cls;
  // The class hierarchy is a chain that ends at a root class; a file whose
  // parents form a circle ends the search after a bounded number of steps.
  for (int steps = 0; current && steps < kMaxClassDepth; ++steps) {
    for (const PropertyDefinition& prop : current->properties) {
      if (prop.pid == pid) return &prop;
    }
    current = parentOf(*current);
  }
  return nullptr;
}

bool MetaModel::isA(const ClassDefinition& cls, const aafUID_t& ancestor) const {
  const ClassDefinition* current = &cls;
  for (int steps = 0; current && steps < kMaxClassDepth; ++steps) {
    if (current->id == ancestor) return true;
    current = parentOf(*current);
  }
  return false;
}

const TypeDefinition* MetaModel::resolveRenames(const TypeDefinition& type) const {
  const TypeDefinition* current = &type;
  for (int depth = 0; depth < kMaxTypeDepth; ++depth) {
    if (current->category != kAAFTypeCatRename) return current;
    current = findType(current->elementType);
    if (!current) return nullptr;
  }
  return nullptr;
}

namespace {

aafUInt32 fixedSizeAt(const MetaModel& model, const TypeDefinition& type, int depth) {
  if (depth >= kMaxTypeDepth) return 0;
  auto sizeOf = [&](const aafUID_t& id) -> aafUInt32 {
    const TypeDefinition* t = model.findType(id);
    return t ? fixedSizeAt(model, *t, depth + 1) : 0;
  };
  switch (type.category) {
    case kAAFTypeCatInt:
      return type.size;
    case kAAFTypeCatCharacter:
      return 2;
    case kAAFTypeCatEnum:
    case kAAFTypeCatRename:
      return sizeOf(type.elementType);
    case kAAFTypeCatExtEnum:
      return 16;
    case kAAFTypeCatFixedArray: {
      aafUInt64 total = aafUInt64(sizeOf(type.elementType)) * type.elementCount;
      return total > 0xFFFFu ? 0 : static_cast<aafUInt32>(total);
    }
    case kAAFTypeCatRecord: {
      aafUInt32 total = 0;
      for (const auto& member : type.members) {
        aafUInt32 size = sizeOf(member.second);
        if (size == 0) return 0;
        total += size;
        if (total > 0xFFFFu) return 0;
      }
      return total;
    }
    default:
      return 0;
  }
}

}  // namespace

aafUInt32 MetaModel::fixedSize(const TypeDefinition& type) const { return fixedSizeAt(*this, type, 0); }

}  // namespace aafmodel
