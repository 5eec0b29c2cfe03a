#pragma once

// The configurator's version as the start banner, the tracker link and the
// update check report it.
namespace AppVersion {
constexpr char version[] = "3.9.6";
constexpr char revision[] = "567";
} // namespace AppVersion
