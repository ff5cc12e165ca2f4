/*
 * Registers object trees under paths and has each one built when it is first needed. The RESOURCES
 * block turns the files of the listed folders into builders, define() wraps a builder into a maker
 * for Library<Object>, and root() fetches the finished tree from there. A Template itself holds
 * little more than a path. makeTemplatesNamedBy() follows such paths from tree to tree, to have
 * them built ahead of their use.
 */
#include "engine/content/template.h"

#include <unordered_set>

#include "engine/content/codec.h"
#include "engine/content/files.h"
#include "engine/content/object_reader.h"

namespace skyrend {

// content/templates.yaml says which folders hold object trees, and under which paths.
RESOURCES(templateFiles) {
  if (!ContentFiles::has("templates")) return;
  for (const Node& folder : ContentFiles::read("templates").entries()) {
    for (const std::string& file : ContentFiles::below(folder.key())) {
      // The folder's key and the slash after it give way to the folder's text: with key "ui/parts"
      // and text "panels/", the file "ui/parts/Lamp" becomes "panels/Lamp", since 8 + 1 characters
      // are cut.
      Template::define(folder.text() + file.substr(folder.key().size() + 1),
                       [file](Object& root) { readObject(ContentFiles::read(file), root); });
    }
  }
}

Template Template::find(std::string_view path) {
  Template found;
  if (Library<Object>::has(path)) found.path_ = path;
  return found;
}

Template Template::get(std::string_view path) {
  const Template found = find(path);
  if (!found) throw ContentError("there is no template \"" + std::string(path) + "\"");
  return found;
}

void Template::define(std::string_view path, Builder build, Lifetime lifetime) {
  const auto make = [name = ContentFiles::stem(path), build = std::move(build)] {
    std::shared_ptr<Object> root = Object::makeTemplateRoot(name);
    build(*root);
    return root;
  };
  Library<Object>::add(path, make, lifetime);
}

std::vector<std::string> Template::paths() { return Library<Object>::paths(); }

const Object& Template::root() const {
  if (path_.empty()) throw std::logic_error("used an empty Template");
  if (!root_) root_ = Library<Object>::get(path_.view()).get();
  return *root_;
}

void Template::read(const Node& node, Object* /*owner*/) {
  *this = node ? find(node.text()) : Template();
  if (node && !*this) node.fail("there is no template \"" + node.text() + "\"");
}

int makeTemplatesNamedBy(std::vector<const Object*> trees) {
  std::unordered_set<std::string> seen;  // paths
  int made = 0;
  const auto make = [&](const Template& named) {
    // A path is followed once, so templates that name themselves or one another do not loop for
    // ever.
    if (!named || !seen.emplace(named.path()).second) return;
    // Asked before root(), which makes the tree and would turn the answer to true.
    const bool wasMade = Library<Object>::made(named.path());
    trees.push_back(&named.root());
    made += wasMade ? 0 : 1;
  };
  while (!trees.empty()) {
    const Object& tree = *trees.back();
    trees.pop_back();
    for (const auto component : tree.allBelow<Component>(Search::All)) {
      // Inherited fields are listed with the base type alone, so the chain of bases is walked too.
      for (const ComponentType* type = &component->type(); type;
           type = type->base ? *type->base : nullptr) {
        for (const Field& field : type->fields) {
          void* value = field.address(*component);
          if (field.type == &kFieldType<Template>) make(*static_cast<const Template*>(value));
          if (field.type == &kFieldType<std::vector<Template>>) {
            for (const Template& each : *static_cast<const std::vector<Template>*>(value)) {
              make(each);
            }
          }
        }
      }
    }
  }
  return made;
}

}  // namespace skyrend
