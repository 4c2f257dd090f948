// Reads a layout file (our JSON format, docs/layout-format.md) into a node
// tree: nodes made through the loader library, members bound and handlers
// resolved through the document root, timelines set up and the autoplay
// sequence started.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/Ref.h"
#include "layout/LayoutAnimationManager.h"
#include "layout/NodeLoader.h"

namespace gv {

class Node;
namespace layout {
class RecordReader;
}

class LayoutReader {
public:
    explicit LayoutReader(NodeLoaderLibrary& library) : library_(library) {}

    // The root of the file's tree (autoreleased), or null when the file is
    // missing or unreadable (one log line). `owner` is the parent context
    // only: it never gets bindings or handler lookups.
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    Node* readNodeGraphFromString(const std::string& json, const std::string& nameForLog,
                                  Ref* owner = nullptr);

    // The timelines of the last document read; null when it failed.
    LayoutAnimationManager* animationManager() const { return animationManager_.get(); }

    // For loaders, while their createNode runs: the record being built (a JSON
    // object) and where it is (for log lines), the file's name and the owner
    // passed in.
    const nlohmann::json& currentRecord() const { return *currentRecord_; }
    const std::string& currentPath() const { return currentPath_; }
    const std::string& fileName() const { return fileName_; }
    Ref* owner() const { return owner_; }
    NodeLoaderLibrary& library() const { return library_; }

private:
    Node* readDocument(const nlohmann::json& document);
    // Makes the node of `record` with its subtree, adds it to `parent` and
    // binds its member; `depth` counts the root as 1.
    Node* buildNode(const nlohmann::json& record, Node* parent, const std::string& path, int depth);
    Node* readEmbedded(const std::string& file, const layout::RecordReader& record);
    void bindMember(const layout::RecordReader& record, Node* node);
    static std::string childLabel(const nlohmann::json& record, std::size_t index);

    NodeLoaderLibrary& library_;
    std::string fileName_;
    Ref* owner_ = nullptr;
    Node* root_ = nullptr;  // the document root, once made
    NodeLoader* rootLoader_ = nullptr;
    const nlohmann::json* currentRecord_ = nullptr;
    std::string currentPath_;
    RefPtr<LayoutAnimationManager> animationManager_;
    int depth_ = 0;  // of embedded files
};

}  // namespace gv
