/*
 * Turns a JSON document into a node tree by walking its records depth first. Each read resets the
 * per-document state, parses, and creates the animation manager before any node, since every
 * node's timelines go into it. The first node made becomes the root that handlers are looked up on
 * and members are offered to. An embedded file is read by a separate reader, so it has its own
 * root and manager.
 */
#include "layout/LayoutReader.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "io/FileUtils.h"
#include "layout/LayoutInterfaces.h"
#include "layout/NodeProperties.h"
#include "layout/TimelineRecords.h"

namespace gv {

using layout::Json;
using layout::RecordReader;

namespace {
// Embedded files deeper than this are taken for a file that embeds itself.
constexpr int kMaxEmbedDepth = 8;
// Node records nested deeper than this in one file are left out: every tree
// made here is built and drawn by recursion.
constexpr int kMaxNodeDepth = 64;
}  // namespace

Node* LayoutReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    auto bytes = FileUtils::instance().readFile(fileName);
    if (!bytes) {
        logLine("layout " + fileName + ": file not found");
        return nullptr;
    }
    return readNodeGraphFromString(*bytes, fileName, owner);
}

Node* LayoutReader::readNodeGraphFromString(const std::string& json, const std::string& nameForLog,
                                            Ref* owner) {
    // Cleared before parsing, so a failed read leaves no manager or root from an earlier one, and
    // buildNode can tell from a null root_ that it is making the first node.
    fileName_ = nameForLog;
    owner_ = owner;
    root_ = nullptr;
    rootLoader_ = nullptr;
    animationManager_ = nullptr;
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::parse_error& e) {
        logLine("layout " + fileName_ + ": malformed JSON (" + e.what() + ")");
        return nullptr;
    }
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) {
        logLine("layout " + fileName_ + ": no \"root\" node record");
        return nullptr;
    }
    return readDocument(document);
}

Node* LayoutReader::readDocument(const Json& document) {
    auto manager = RefPtr<LayoutAnimationManager>(LayoutAnimationManager::create());
    animationManager_ = manager;
    RecordReader top(document, fileName_, "document");
    layout::readSequences(top, *manager);

    Node* root = buildNode(document["root"], nullptr, "root", 1);
    manager->setRoot(root);
    // The autoplay sequence starts before the root hears of the load, so the
    // root sees (and may change) the first frame.
    if (auto autoplay = top.text("autoplay")) manager->runSequence(*autoplay);
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(root))
        listener->onNodeLoaded(root, rootLoader_);
    return root;
}

Node* LayoutReader::buildNode(const Json& record, Node* parent, const std::string& path,
                              int depth) {
    RecordReader r(record, fileName_, path);
    Node* node = nullptr;
    NodeLoader* loader = nullptr;
    // A 'file' record takes its node from that file and its 'class' is not read. The properties
    // below then go on top of what the embedded file set.
    if (auto file = r.text("file")) {
        node = readEmbedded(*file, r);
    } else {
        std::string className = r.text("class").value_or("Node");
        loader = library_.loaderFor(className);
        if (loader) {
            currentRecord_ = &record;
            currentPath_ = path;
            node = loader->createNode(parent, *this);
            if (!node)
                r.complain("the loader of '" + className + "' made no node; a plain Node instead");
        } else {
            r.complain("unknown class '" + className + "'; a plain Node instead");
        }
    }
    if (!node) node = Node::create();
    // Set before the properties are applied, so a root that is itself a button can resolve its own
    // handler. A root from an embedded file or an unknown class leaves rootLoader_ null.
    if (!root_) {
        root_ = node;
        rootLoader_ = loader;
    }

    // Percentages at the root are of kLayoutArea. Deeper down, the parent has already had its own
    // 'size' applied.
    Size parentSize = parent ? parent->contentSize() : layout::kLayoutArea;
    layout::applyKindProperties(node, r, root_, parentSize);
    layout::applyCommonProperties(node, r, parentSize);
    layout::readTimelines(r, node, *animationManager_);
    if (parent) parent->addChild(node);

    if (r.has("children")) {
        const Json& children = record["children"];
        if (!children.is_array()) r.complain("'children' should be a list; skipped");
        for (std::size_t i = 0; children.is_array() && i < children.size(); ++i) {
            const Json& child = children[i];
            std::string childPath = path + "/" + childLabel(child, i);
            if (!child.is_object()) {
                r.complain(childPath + " should be a node record; skipped");
            } else if (depth >= kMaxNodeDepth) {
                // The root is depth 1, so nodes at depth 64 are built and their children refused.
                // Leaving the loop gives one log line instead of one per child.
                r.complain("nodes nested deeper than " + std::to_string(kMaxNodeDepth) +
                           " levels; the children here are left out");
                break;
            } else {
                buildNode(child, node, childPath, depth + 1);
            }
        }
    }
    // Runs after the subtree, so descendants are bound before the node itself.
    bindMember(r, node);
    return node;
}

// A member or name is used as it stands; a class gets the index added, as siblings may share it:
// the third child, a Sprite, becomes "Sprite#2".
std::string LayoutReader::childLabel(const Json& record, std::size_t index) {
    for (const char* key : {"member", "name", "class"})
        if (record.is_object() && record.contains(key) && record[key].is_string())
            return record[key].get<std::string>() +
                   (key[0] == 'c' ? "#" + std::to_string(index) : "");
    return "#" + std::to_string(index);
}

// The top file has depth_ 0, so eight levels of embedding are read and a ninth is refused. On
// null, buildNode falls back to a plain Node.
Node* LayoutReader::readEmbedded(const std::string& file, const RecordReader& r) {
    if (depth_ >= kMaxEmbedDepth) {
        r.complain("embeds '" + file + "' too deeply (a file that embeds itself?); skipped");
        return nullptr;
    }
    LayoutReader inner(library_);
    inner.depth_ = depth_ + 1;
    return inner.readNodeGraphFromFile(file, root_);
}

// Members inside an embedded file go to that file's root, while the embedding record's own
// 'member' goes to the outer root. 'owner' and 'none' bind nothing and log nothing.
void LayoutReader::bindMember(const RecordReader& r, Node* node) {
    auto member = r.text("member");
    if (!member) return;
    std::string target = r.text("target").value_or("root");
    if (target == "root") {
        if (auto* assigner = dynamic_cast<MemberAssigner*>(root_))
            assigner->onAssignMember(root_, *member, node);
    } else if (target != "owner" && target != "none") {
        r.complain("unknown 'target' '" + target + "'; member not bound");
    }
}

}  // namespace gv
