// How a screen, bar or window declares what its layout file gives it.
//
//   class CB_ResumeScene : public Screen<CB_ResumeScene> {
//   public:
//       static const LayoutBindings<CB_ResumeScene> kBindings;
//       ...
//   };
//   using CB_ResumeSceneLoader = ScreenLoader<CB_ResumeScene>;
//
//   const LayoutBindings<CB_ResumeScene> CB_ResumeScene::kBindings{
//       .members = {{"titleText", &CB_ResumeScene::titleText_}},
//       .menuHandlers = {{"btnOkCallback", &CB_ResumeScene::btnOkCallback}},
//   };
//
// The class name (and so the layout "<class>.ccbi") comes from the type; the
// class is registered once, in GameClasses.cpp. docs/adding-a-screen.md walks
// through a whole screen.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/TypeName.h"
#include "layout/LayoutInterfaces.h"
#include "layout/NodeLoader.h"
#include "scene/Scene.h"

namespace glintvale {

// The name of a screen's class as its layout file and loader know it.
std::string screenClassName(const gv::Node* screen);

template <class T>
const std::string& screenClassName() {
    static const std::string name = gv::className(typeid(T));
    return name;
}

// One named layout member and the slot it is kept in. The slot's type is the
// kind the member must have: a node of another kind is logged and bound as null.
template <class Owner>
class LayoutMember {
public:
    template <class T, class Holder>
    requires std::is_base_of_v<Holder, Owner> LayoutMember(const char* name,
                                                           gv::RefPtr<T> Holder::*slot)
        : name_(name),
          bind_([slot](Owner& owner, gv::Node* node, const gv::Ref* screen,
                       const std::string& member) {
              gv::bindMember(owner.*slot, node, member, screen);
          }) {}

    // One element of a row of slots, at the index the row is read with: 0 …
    // for a std::array, the stage position 1 … 5 for idols::PerPosition.
    template <class Slots, class Holder>
    requires std::is_base_of_v<Holder, Owner> LayoutMember(const char* name, Slots Holder::*slots,
                                                           int index)
        : name_(name),
          bind_([slots, index](Owner& owner, gv::Node* node, const gv::Ref* screen,
                               const std::string& member) {
              gv::bindMember((owner.*slots)[index], node, member, screen);
          }) {}

    // A slot reached through a function, for slots inside other members
    // (`[](Owner& o) -> auto& { return o.slots_[0].node; }`).
    template <class SlotOf>
    requires std::is_invocable_v<SlotOf, Owner&> LayoutMember(const char* name, SlotOf slotOf)
        : name_(name),
          bind_([slotOf](Owner& owner, gv::Node* node, const gv::Ref* screen,
                         const std::string& member) {
              gv::bindMember(slotOf(owner), node, member, screen);
          }) {}

    const std::string& name() const { return name_; }
    void bind(Owner& owner, gv::Node* node, const gv::Ref* screen) const {
        bind_(owner, node, screen, name_);
    }

private:
    std::string name_;
    std::function<void(Owner&, gv::Node*, const gv::Ref*, const std::string&)> bind_;
};

// A named button handler: a method taking the sender.
template <class Owner>
class LayoutHandler {
public:
    template <class Holder>
    requires std::is_base_of_v<Holder, Owner> LayoutHandler(const char* name,
                                                            void (Holder::*method)(gv::Ref*))
        : name_(name),
          call_([method](Owner& owner, gv::Ref* sender) { (owner.*method)(sender); }) {}

    const std::string& name() const { return name_; }
    std::function<void(gv::Ref*)> boundTo(Owner& owner) const {
        return [&owner, call = call_](gv::Ref* sender) { call(owner, sender); };
    }

private:
    std::string name_;
    std::function<void(Owner&, gv::Ref*)> call_;
};

template <class Owner>
struct LayoutBindings;

// A member object with bindings of its own (the story stage inside a story
// screen): names its table does not know are asked of the part.
template <class Owner>
class LayoutPart {
public:
    template <class Part>
    LayoutPart(Part Owner::*part)  // NOLINT(google-explicit-constructor): table entry
        : assign_(
              [part](Owner& owner, const std::string& name, gv::Node* node, const gv::Ref* screen) {
                  return Part::kBindings.assign(owner.*part, name, node, screen);
              }),
          menu_([part](Owner& owner, const std::string& name) {
              return Part::kBindings.menuHandler(owner.*part, name);
          }),
          control_([part](Owner& owner, const std::string& name) {
              return Part::kBindings.controlHandler(owner.*part, name);
          }),
          names_([](std::vector<std::string>& names) { Part::kBindings.addNames(names); }) {}

    bool assign(Owner& owner, const std::string& name, gv::Node* node,
                const gv::Ref* screen) const {
        return assign_(owner, name, node, screen);
    }
    std::function<void(gv::Ref*)> menuHandler(Owner& owner, const std::string& name) const {
        return menu_(owner, name);
    }
    std::function<void(gv::Ref*)> controlHandler(Owner& owner, const std::string& name) const {
        return control_(owner, name);
    }
    void addNames(std::vector<std::string>& names) const { names_(names); }

private:
    std::function<bool(Owner&, const std::string&, gv::Node*, const gv::Ref*)> assign_;
    std::function<std::function<void(gv::Ref*)>(Owner&, const std::string&)> menu_, control_;
    std::function<void(std::vector<std::string>&)> names_;
};

// Everything a class takes from its layout: members, the handlers of image
// buttons (menu items) and of control buttons, which are looked up apart, and
// parts with tables of their own.
template <class Owner>
struct LayoutBindings {
    std::vector<LayoutMember<Owner>> members{};
    std::vector<LayoutHandler<Owner>> menuHandlers{};
    std::vector<LayoutHandler<Owner>> controlHandlers{};
    std::vector<LayoutPart<Owner>> parts{};

    // True when the member is one of ours (bound, or bound as null).
    bool assign(Owner& owner, const std::string& name, gv::Node* node,
                const gv::Ref* screen) const {
        for (const auto& member : members)
            if (member.name() == name) {
                member.bind(owner, node, screen);
                return true;
            }
        for (const auto& part : parts)
            if (part.assign(owner, name, node, screen)) return true;
        return false;
    }
    std::function<void(gv::Ref*)> menuHandler(Owner& owner, const std::string& name) const {
        return find(menuHandlers, owner, name, &LayoutPart<Owner>::menuHandler);
    }
    std::function<void(gv::Ref*)> controlHandler(Owner& owner, const std::string& name) const {
        return find(controlHandlers, owner, name, &LayoutPart<Owner>::controlHandler);
    }
    // Every member and handler name of the table and its parts.
    void addNames(std::vector<std::string>& names) const {
        for (const auto& member : members) names.push_back(member.name());
        for (const auto* handlers : {&menuHandlers, &controlHandlers})
            for (const auto& handler : *handlers) names.push_back(handler.name());
        for (const auto& part : parts) part.addNames(names);
    }

private:
    using PartLookup =
        std::function<void(gv::Ref*)> (LayoutPart<Owner>::*)(Owner&, const std::string&) const;
    std::function<void(gv::Ref*)> find(const std::vector<LayoutHandler<Owner>>& handlers,
                                       Owner& owner, const std::string& name,
                                       PartLookup inPart) const {
        for (const auto& handler : handlers)
            if (handler.name() == name) return handler.boundTo(owner);
        for (const auto& part : parts)
            if (auto found = (part.*inPart)(owner, name)) return found;
        return {};
    }
};

// The root of every screen, bar and window: a layer that takes part in
// reading its layout file. Nothing is bound here; Screen<> binds from tables.
class ScreenLayer : public gv::Layer,
                    public gv::MemberAssigner,
                    public gv::SelectorResolver,
                    public gv::NodeLoaderListener {
public:
    bool onAssignMember(gv::Ref*, const std::string&, gv::Node*) override { return false; }
    gv::MenuItem::Callback onResolveMenuItemSelector(gv::Ref*, const std::string&) override {
        return {};
    }
    gv::ControlButton::Handler onResolveControlSelector(gv::Ref*, const std::string&) override {
        return {};
    }
    void onNodeLoaded(gv::Node*, gv::NodeLoader*) override {}
    // The platform back key does nothing on any screen, bar or window.
    void keyBackClicked() override {}
    // The member and handler names the class takes from its layout: those of
    // its own table, which its layout gives, and those of the shared bases it
    // derives from, which bind what any layout of the family may hold.
    struct LayoutNames {
        std::vector<std::string> own, shared;
    };
    virtual LayoutNames layoutNames() const { return {}; }
};

// A screen class `Self` with its table `Self::kBindings`, derived from `Base`
// (ScreenLayer, or a shared base with a table of its own, such as
// ModalWindow). Bindings aimed at another target are ignored; names the
// table does not know are asked of the base.
template <class Self, class Base = ScreenLayer>
class Screen : public Base {
public:
    static Self* create() { return gv::createAutoreleased<Self>(); }
    static const std::string& className() { return screenClassName<Self>(); }

    bool onAssignMember(gv::Ref* target, const std::string& name, gv::Node* node) override {
        if (target != this) return false;
        return Self::kBindings.assign(self(), name, node, this) ||
               Base::onAssignMember(target, name, node);
    }
    gv::MenuItem::Callback onResolveMenuItemSelector(gv::Ref* target,
                                                     const std::string& name) override {
        if (target != this) return {};
        if (auto handler = Self::kBindings.menuHandler(self(), name)) return handler;
        return Base::onResolveMenuItemSelector(target, name);
    }
    gv::ControlButton::Handler onResolveControlSelector(gv::Ref* target,
                                                        const std::string& name) override {
        if (target != this) return {};
        if (auto handler = Self::kBindings.controlHandler(self(), name)) return handler;
        return Base::onResolveControlSelector(target, name);
    }
    ScreenLayer::LayoutNames layoutNames() const override {
        ScreenLayer::LayoutNames names = Base::layoutNames();
        names.shared.insert(names.shared.end(), names.own.begin(), names.own.end());
        names.own.clear();
        Self::kBindings.addNames(names.own);
        return names;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// The loader of a screen class: makes a new screen from its static factory.
// Each class names it after itself (`using CB_IndexSceneLoader = …`).
template <class S>
class ScreenLoader : public gv::LayerLoader {
public:
    using ScreenType = S;
    static std::unique_ptr<gv::NodeLoader> loader() { return std::make_unique<ScreenLoader>(); }
    gv::Node* createNode(gv::Node*, gv::LayoutReader&) override { return S::create(); }
};

}  // namespace glintvale
