#pragma once

// What the vendor's signature of a module program covers, for the signing tool and the workstations alike.

#include "components/internal/ModulePrograms.h"

#include <sodium.h>

#include <array>
#include <string>

namespace kq {

/// Major, minor, release and build.
using ProgramVersion = std::array<int, 4>;

/// The signed message is this text followed by the program's bytes, signed as one Ed25519ph message (its SHA-512 is
/// what the key signs, so that neither side needs the program and the text together in memory). A signature thus
/// holds only for the module and the version it was made for: the same program stored under another module or
/// another number is refused.
inline std::string SignedProgramPreamble(const ModuleProgram& module, const ProgramVersion& version)
{
    std::string text = "KQPkgBase: programa assinado\nmodulo: ";
    text += module.program;
    text += "\nversao: ";
    for (size_t at = 0; at < version.size(); ++at)
        text += (at ? "." : "") + std::to_string(version[at]);
    return text + "\n\n";
}

/// Starts the signed message of that program of that module and version; the program's bytes follow with
/// crypto_sign_update, then crypto_sign_final_create or crypto_sign_final_verify.
inline void BeginSignedProgram(crypto_sign_state& state, const ModuleProgram& module, const ProgramVersion& version)
{
    const std::string preamble = SignedProgramPreamble(module, version);
    crypto_sign_init(&state);
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(preamble.data()), preamble.size());
}

} // namespace kq
