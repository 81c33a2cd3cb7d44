#pragma once
// A small JSON value for the game's state dumps: null, booleans, numbers, strings, arrays
// and objects whose keys keep the order they were first set in.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TJson {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

    TJson() = default;
    TJson(std::nullptr_t) {}
    TJson(bool b) : FKind(Kind::Bool), FBool(b) {}
    TJson(int n) : FKind(Kind::Number), FNumber(n) {}
    TJson(long long n) : FKind(Kind::Number), FNumber(static_cast<double>(n)) {}
    TJson(double n) : FKind(Kind::Number), FNumber(n) {}
    TJson(const char* s) : FKind(Kind::String), FString(s) {}
    TJson(std::string s) : FKind(Kind::String), FString(std::move(s)) {}

    static TJson Array() { TJson j; j.FKind = Kind::Array; return j; }
    static TJson Object() { TJson j; j.FKind = Kind::Object; return j; }

    Kind GetKind() const { return FKind; }
    // Object access: sets or replaces the key (the value turns into an object first).
    TJson& operator[](const std::string& key);
    const TJson* Find(const std::string& key) const;
    // Array access.
    void Push(TJson v);
    std::size_t Size() const { return FKind == Kind::Array ? FItems.size() : FMembers.size(); }
    const TJson& At(std::size_t i) const { return FItems.at(i); }

    bool AsBool() const { return FBool; }
    double AsNumber() const { return FNumber; }
    const std::string& AsString() const { return FString; }

    std::string Dump(int indent = 2) const;

private:
    void DumpTo(std::string& out, int indent, int depth) const;
    Kind FKind = Kind::Null;
    bool FBool = false;
    double FNumber = 0;
    std::string FString;
    std::vector<TJson> FItems;
    std::vector<std::pair<std::string, TJson>> FMembers;
};
