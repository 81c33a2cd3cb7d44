#pragma once

// Base of every game object. The main form owns all components; the owner pointer only
// records who created a component, it never transfers ownership.
class TComponent {
public:
    explicit TComponent(TComponent* owner = nullptr) : Owner(owner) {}
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner;
};
