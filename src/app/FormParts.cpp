/*
 * Keeps the list in a function-local static, so it exists before the first registrar adds to it.
 */
#include "app/FormParts.h"

std::vector<TFormPart>& FormParts() {
    static std::vector<TFormPart> parts;
    return parts;
}
