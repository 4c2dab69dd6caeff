#pragma once

// Settings the entry point reads before any window exists.
namespace app::keys {

inline constexpr char kSingleInstance[] = "general/single_instance";
inline constexpr bool kSingleInstanceDefault = true;
inline constexpr char kLanguage[] = "ui/language";

} // namespace app::keys
