// Readable type names for logs and the registry: the demangled name without namespaces.
#pragma once

#include <string>
#include <typeinfo>

std::string demangledTypeName(const std::type_info& type);
// "Brambel::Core::Plataforms::Plataforma" -> "Plataforma".
std::string shortTypeName(const std::type_info& type);
