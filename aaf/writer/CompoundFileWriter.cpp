#include "CompoundFileWriter.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Auid.h"
#include "ComposeError.h"
#include "CompoundFileCompletion.h"
#include "StorageNames.h"
#include "Utf.h"

namespace aafwriter {

namespace {

constexpr aafUInt8 kLittleEndian = 0x4c;
constexpr aafUInt8 kPropertiesVersion = 0x20;
constexpr aafUInt32 kNoFreeKey = 0xffffffff;
constexpr aafUInt32 kReferenceCount = 1;

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
using OutfilePtr = std::unique_ptr<GsfOutfile, GObjectUnref>;

// A child of a storage to create: the storage of an owned object, or a
// stream with its bytes.
struct Child {
  std::u16string name;
  const OutObject* object;
  Bytes stream;
};

// libgsf keeps the children of a storage in a list sorted by name and
// inserts each new child by walking that list; children created in
// descending name order go to the front at once. The order is the one of
// compound-file directories: shorter names first, then by upper-cased
// UTF-16 units (all names written here are ASCII).
bool nameSortsAfter(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return a.size() > b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char16_t ua = a[i] >= u'a' && a[i] <= u'z' ? char16_t(a[i] - 32) : a[i];
    const char16_t ub = b[i] >= u'a' && b[i] <= u'z' ? char16_t(b[i] - 32) : b[i];
    if (ua != ub) return ua > ub;
  }
  return false;
}

class StorageWriter {
 public:
  // Writes the object into its storage, whose children are the object's
  // "properties" stream, the storages of the objects it owns and the index
  // streams of its collections; `extraStreams` are further streams to add.
  void writeObject(GsfOutfile* storage, const OutObject& object, std::vector<Child> extraStreams = {}) {
    aafUInt8 classId[16];
    aafmodel::auidToBytes(object.classId, classId);
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(storage), classId);

    std::vector<Child> children = std::move(extraStreams);
    Bytes entries, values;
    for (const OutProperty& prop : object.properties) {
      const std::size_t start = values.size();
      addProperty(prop, values, children);
      const std::size_t length = values.size() - start;
      if (length > 0xffff) throw ComposeError("property " + utf8FromUtf16(prop.name) + " is too long to store");
      putU16(entries, prop.pid);
      putU16(entries, static_cast<aafUInt16>(prop.form));
      putU16(entries, length);
    }
    Child properties{u"properties", nullptr, {}};
    properties.stream.reserve(4 + entries.size() + values.size());
    putU8(properties.stream, kLittleEndian);
    putU8(properties.stream, kPropertiesVersion);
    putU16(properties.stream, object.properties.size());
    properties.stream.insert(properties.stream.end(), entries.begin(), entries.end());
    properties.stream.insert(properties.stream.end(), values.begin(), values.end());
    children.push_back(std::move(properties));

    std::sort(children.begin(), children.end(),
              [](const Child& a, const Child& b) { return nameSortsAfter(a.name, b.name); });
    // All children are created before any is filled: libgsf walks each
    // storage's list of children once per child when it closes the file,
    // and that walk is far faster over list cells allocated side by side.
    // libgsf also lays out the blocks of large streams in the order the
    // streams were created, so each stream is written before anything
    // created after it: this storage's streams first, then its storages.
    std::vector<OutfilePtr> outputs;
    outputs.reserve(children.size());
    for (const Child& child : children) outputs.emplace_back(newChild(storage, child.name, child.object != nullptr));
    for (bool storages : {false, true}) {
      for (std::size_t i = 0; i < children.size(); ++i) {
        const Child& child = children[i];
        if ((child.object != nullptr) != storages) continue;
        GsfOutfile* out = outputs[i].get();
        if (child.object) {
          writeObject(out, *child.object);
        } else if (!child.stream.empty() &&
                   !gsf_output_write(GSF_OUTPUT(out), child.stream.size(), child.stream.data())) {
          throw ComposeError("cannot write stream " + utf8FromUtf16(child.name));
        }
        if (!gsf_output_close(GSF_OUTPUT(out))) throw ComposeError("cannot close " + utf8FromUtf16(child.name));
        outputs[i].reset();
      }
    }
  }

 private:
  GsfOutfile* newChild(GsfOutfile* storage, const std::u16string& name, bool isStorage) {
    GsfOutput* child = gsf_outfile_new_child(storage, utf8FromUtf16(name).c_str(), isStorage);
    if (!child) throw ComposeError("cannot create " + utf8FromUtf16(name));
    return GSF_OUTFILE(child);
  }

  void addProperty(const OutProperty& prop, Bytes& values, std::vector<Child>& children) {
    switch (prop.form) {
      case StoredForm::Data:
        values.insert(values.end(), prop.value.begin(), prop.value.end());
        return;
      case StoredForm::WeakReference:
        putU16(values, prop.tag);
        putU16(values, prop.keyPid);
        putU8(values, prop.keySize);
        values.insert(values.end(), prop.value.begin(), prop.value.end());
        return;
      case StoredForm::StrongReference: {
        std::u16string name = baseName(prop.name, prop.pid, kSingleNameLimit);
        putUtf16z(values, name);
        children.push_back({std::move(name), prop.objects.front().get(), {}});
        return;
      }
      case StoredForm::StrongReferenceVector:
      case StoredForm::StrongReferenceSet:
        addStrongCollection(prop, values, children);
        return;
      case StoredForm::WeakReferenceVector:
      case StoredForm::WeakReferenceSet:
        addWeakCollection(prop, values, children);
        return;
    }
  }

  // Elements are stored under local keys 0, 1, ... in the order given. A
  // vector's index lists them in that order; a set's index lists them in
  // ascending order of their keys' stored bytes.
  void addStrongCollection(const OutProperty& prop, Bytes& values, std::vector<Child>& children) {
    const std::u16string base = baseName(prop.name, prop.pid, kCollectionNameLimit);
    putUtf16z(values, base);
    const aafUInt32 count = static_cast<aafUInt32>(prop.objects.size());
    for (aafUInt32 key = 0; key < count; ++key)
      children.push_back({elementName(base, key), prop.objects[key].get(), {}});

    Bytes index;
    putU32(index, count);
    putU32(index, count);  // next free local key
    putU32(index, kNoFreeKey);
    if (prop.form == StoredForm::StrongReferenceVector) {
      for (aafUInt32 key = 0; key < count; ++key) putU32(index, key);
    } else {
      putU16(index, prop.keyPid);
      putU8(index, prop.keySize);
      std::vector<std::pair<const Bytes*, aafUInt32>> entries;
      for (aafUInt32 key = 0; key < count; ++key) {
        const Bytes* setKey = prop.objects[key]->dataOf(prop.keyPid);
        if (!setKey || setKey->size() != prop.keySize)
          throw ComposeError("an element of " + utf8FromUtf16(prop.name) + " has no key");
        entries.emplace_back(setKey, key);
      }
      std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
      for (const auto& [setKey, localKey] : entries) {
        putU32(index, localKey);
        putU32(index, kReferenceCount);
        index.insert(index.end(), setKey->begin(), setKey->end());
      }
    }
    children.push_back({indexName(base), nullptr, std::move(index)});
  }

  void addWeakCollection(const OutProperty& prop, Bytes& values, std::vector<Child>& children) {
    const std::u16string base = baseName(prop.name, prop.pid, kCollectionNameLimit);
    putUtf16z(values, base);
    std::vector<Bytes> keys;
    for (std::size_t at = 0; at + prop.keySize <= prop.keys.size(); at += prop.keySize)
      keys.emplace_back(prop.keys.begin() + at, prop.keys.begin() + at + prop.keySize);
    if (prop.form == StoredForm::WeakReferenceSet) std::sort(keys.begin(), keys.end());
    Bytes index;
    putU32(index, keys.size());
    putU16(index, prop.tag);
    putU16(index, prop.keyPid);
    putU8(index, prop.keySize);
    for (const Bytes& key : keys) index.insert(index.end(), key.begin(), key.end());
    children.push_back({indexName(base), nullptr, std::move(index)});
  }
};

}  // namespace

void writeCompoundFile(const OutObject& root, const Bytes& referencedProperties, const std::string& path,
                       unsigned sectorSize) {
  if (sectorSize != 512 && sectorSize != 4096) throw ComposeError("the sector size must be 512 or 4096");
  GError* error = nullptr;
  GsfOutput* sink = gsf_output_stdio_new(path.c_str(), &error);
  if (!sink) {
    const std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw ComposeError("cannot create " + path + ": " + why);
  }
  OutfilePtr file(gsf_outfile_msole_new_full(sink, sectorSize, 64));
  g_object_unref(sink);  // the compound file holds its own reference
  if (!file) throw ComposeError("cannot start a compound file in " + path);

  std::vector<Child> rootStreams;
  rootStreams.push_back({u"referenced properties", nullptr, referencedProperties});
  StorageWriter().writeObject(file.get(), root, std::move(rootStreams));
  if (!gsf_output_close(GSF_OUTPUT(file.get()))) throw ComposeError("cannot finish " + path);
  file.reset();
  completeCompoundFile(path, sectorSize);
}

}  // namespace aafwriter
