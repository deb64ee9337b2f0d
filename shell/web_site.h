// The maker's web site, the host of every page the program opens (news, update, support,
// contact, the champions lists).
#pragma once

namespace kel {

inline constexpr const char* MakerWebSite = "www.kelvaron.example";

} // namespace kel
