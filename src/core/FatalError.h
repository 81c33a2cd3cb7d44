#pragma once
// An error that ends the program: main() shows it in a message box (stderr when headless)
// and exits with a non-zero code. Nothing else catches it.

#include <stdexcept>
#include <string>

class TFatalError : public std::runtime_error {
public:
    TFatalError(std::string caption, const std::string& message)
        : std::runtime_error(message), Caption(std::move(caption)) {}
    std::string Caption;
};
