#pragma once
// TEvent<Args...>: an event any number of parts can answer. Every subscription names its
// subscriber and takes an explicit order (lower first); two subscriptions of one event may not
// share an order, so the order of side effects is written where they are wired, never implied
// by who was wired first. Subscribe returns a token: the subscription lasts while the token
// lives (tokens and events may be destroyed in any order).
//
//   TEvent<bool> OnPauseApplied{"LevelSession.OnPauseApplied"};
//   TSubscription t = OnPauseApplied.Subscribe("Tools", 30, [](bool paused) { ... });
//   OnPauseApplied(true);  // every subscriber, in order

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One line of the wiring table: who answers an event, at which order.
struct TSubscriberInfo {
    std::string Name;
    int Order = 0;
};

// A subscription; ends when destroyed or reset.
class TSubscription {
public:
    TSubscription() = default;
    explicit TSubscription(std::function<void()> cancel) : FCancel(std::move(cancel)) {}
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;
    TSubscription(TSubscription&& other) noexcept : FCancel(std::move(other.FCancel)) { other.FCancel = nullptr; }
    TSubscription& operator=(TSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            FCancel = std::move(other.FCancel);
            other.FCancel = nullptr;
        }
        return *this;
    }
    ~TSubscription() { Reset(); }
    void Reset() {
        if (FCancel) {
            auto cancel = std::move(FCancel);
            FCancel = nullptr;
            cancel();
        }
    }
    bool Active() const { return static_cast<bool>(FCancel); }

private:
    std::function<void()> FCancel;
};

// What the wiring table reads of any event.
class TEventInfo {
public:
    virtual ~TEventInfo() = default;
    virtual const std::string& Name() const = 0;
    virtual std::vector<TSubscriberInfo> Subscribers() const = 0;
};

template <typename... Args>
class TEvent : public TEventInfo {
public:
    using THandler = std::function<void(Args...)>;

    explicit TEvent(std::string name = "") : FName(std::move(name)), FState(std::make_shared<TState>()) {}
    TEvent(const TEvent&) = delete;
    TEvent& operator=(const TEvent&) = delete;

    void SetName(std::string name) { FName = std::move(name); }
    const std::string& Name() const override { return FName; }

    [[nodiscard]] TSubscription Subscribe(std::string subscriber, int order, THandler handler) {
        for (const auto& e : FState->Entries)
            if (e->Order == order)
                throw std::logic_error(FName + ": " + subscriber + " and " + e->Name + " both subscribe at order " +
                                       std::to_string(order));
        auto entry = std::make_shared<TEntry>(TEntry{std::move(subscriber), order, std::move(handler)});
        auto& list = FState->Entries;
        const auto at = std::upper_bound(list.begin(), list.end(), order,
                                         [](int o, const std::shared_ptr<TEntry>& e) { return o < e->Order; });
        list.insert(at, entry);
        std::weak_ptr<TState> state = FState;
        std::weak_ptr<TEntry> weak = entry;
        return TSubscription([state, weak] {
            auto s = state.lock();
            auto e = weak.lock();
            if (!s || !e) return;
            e->Handler = nullptr;
            auto& l = s->Entries;
            l.erase(std::remove(l.begin(), l.end(), e), l.end());
        });
    }

    // Raises the event: every subscriber in order. A subscription made or ended by a
    // subscriber takes effect from the next raise (an ended one is skipped at once).
    void operator()(Args... args) const {
        if (FState->Entries.empty()) return;
        const std::vector<std::shared_ptr<TEntry>> snapshot = FState->Entries;
        for (const auto& e : snapshot)
            if (e->Handler) e->Handler(args...);
    }

    explicit operator bool() const { return !FState->Entries.empty(); }
    // Drops every subscriber (their tokens then end nothing).
    void Clear() { FState->Entries.clear(); }
    std::size_t Count() const { return FState->Entries.size(); }

    std::vector<TSubscriberInfo> Subscribers() const override {
        std::vector<TSubscriberInfo> out;
        for (const auto& e : FState->Entries) out.push_back({e->Name, e->Order});
        return out;
    }

private:
    struct TEntry {
        std::string Name;
        int Order;
        THandler Handler;
    };
    struct TState {
        std::vector<std::shared_ptr<TEntry>> Entries;
    };
    std::string FName;
    std::shared_ptr<TState> FState;
};

// The subscriptions of a whole program part, kept for its life, and the events they answer
// (for the wiring table: event, then its subscribers in order).
class TWiring {
public:
    template <typename... Args, typename Fn>
    void Connect(TEvent<Args...>& event, std::string subscriber, int order, Fn&& handler) {
        FTokens.push_back(event.Subscribe(std::move(subscriber), order, std::forward<Fn>(handler)));
        if (std::find(FEvents.begin(), FEvents.end(), &event) == FEvents.end()) FEvents.push_back(&event);
    }
    // Every event wired through this object, sorted by name: "event: subscriber@order, ...".
    std::vector<std::string> Table() const {
        std::vector<std::string> lines;
        for (const TEventInfo* e : FEvents) {
            std::string line = e->Name() + ":";
            for (const auto& s : e->Subscribers()) line += " " + s.Name + "@" + std::to_string(s.Order);
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // Ends every subscription (before the components that raise the events go).
    void Clear() {
        FTokens.clear();
        FEvents.clear();
    }

private:
    std::vector<TSubscription> FTokens;
    std::vector<const TEventInfo*> FEvents;
};
