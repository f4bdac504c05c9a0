#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

class DiContainer;

// A plain type lists the services its constructor takes first, in order:
//   class Wrapper { public: using Inject = DiDependencies<IAdsService, ICreator>;
//                   Wrapper(std::shared_ptr<IAdsService>, std::shared_ptr<ICreator>, int extra); };
template <class... Services>
struct DiDependencies {};

// A component that wants services implements this; the container calls it on every such
// component of a copy it makes, before their Awake.
class IInjectable {
  public:
    virtual ~IInjectable() = default;
    virtual void Construct(DiContainer& container) = 0;
};

namespace di_detail {
template <class T>
concept HasInject = requires {
    typename T::Inject;
};
}  // namespace di_detail

// A small dependency-injection container: instances, single (lazily made) bindings, creation of
// plain objects with their constructor dependencies, and injection into template copies. A
// child container sees its parent's bindings, as a scene sees the application's.
class DiContainer {
  public:
    explicit DiContainer(DiContainer* parent = nullptr) : parent_(parent) {}
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    template <class Contract>
    void BindInstance(std::shared_ptr<Contract> instance) {
        bindings_[typeid(Contract)] = Binding{std::move(instance), {}};
    }

    // Binds Contract to Concrete as one instance, made on first use with its dependencies.
    template <class Contract, class Concrete = Contract, class... Args>
    void BindSingle(Args... args) {
        static_assert(std::is_base_of_v<Contract, Concrete> || std::is_same_v<Contract, Concrete>);
        bindings_[typeid(Contract)] =
            Binding{nullptr, [args...](DiContainer& c) -> std::shared_ptr<void> {
                        std::shared_ptr<Contract> made = c.Instantiate<Concrete>(args...);
                        return made;
                    }};
    }

    template <class Contract>
    bool HasBinding() const {
        return bindings_.contains(typeid(Contract)) ||
               (parent_ != nullptr && parent_->HasBinding<Contract>());
    }

    // Null (with an error line) when nothing is bound.
    template <class Contract>
    std::shared_ptr<Contract> Resolve() {
        if (auto found = TryResolve<Contract>()) {
            return found;
        }
        Debug::LogError(std::string("Nothing is bound for ") + typeid(Contract).name());
        return nullptr;
    }

    template <class Contract>
    std::shared_ptr<Contract> TryResolve() {
        return std::static_pointer_cast<Contract>(ResolveErased(typeid(Contract)));
    }

    // A new T; when T lists its dependencies (T::Inject), they are resolved and passed first.
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args) {
        if constexpr (di_detail::HasInject<T>) {
            return InstantiateWith<T>(typename T::Inject{}, std::forward<Args>(args)...);
        } else {
            return std::make_shared<T>(std::forward<Args>(args)...);
        }
    }

    // A copy of the template whose injectable components get their services before Awake.
    GameObject& InstantiateTemplate(const Template& source, GameObject* parent = nullptr);
    // Calls Construct on every injectable component of the object and its subtree.
    void Inject(GameObject& object);

  private:
    struct Binding {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>(DiContainer&)> factory;
    };

    template <class T, class... Services, class... Args>
    std::shared_ptr<T> InstantiateWith(DiDependencies<Services...> /*tag*/, Args&&... args) {
        return std::make_shared<T>(Resolve<Services>()..., std::forward<Args>(args)...);
    }

    std::shared_ptr<void> ResolveErased(std::type_index type);

    DiContainer* parent_;
    std::map<std::type_index, Binding> bindings_;
    std::vector<std::type_index> resolving_;  // to report a cycle instead of recursing forever
};

}  // namespace engine
