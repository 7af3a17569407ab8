// The web pages and addresses that the menus and the About box show or open.
#pragma once

#include <string>

namespace web_pages {
inline constexpr const char* kMakerHome = "https://www.corvanti.example/";
inline constexpr const char* kMakerContact = "https://www.corvanti.example/contact";
inline constexpr const char* kShownWebAddress = "www.corvanti.example";
inline constexpr const char* kShownSupportMail = "support@corvanti.example";
// The game's page on a social network's games site, and its play page at its publisher.
inline constexpr const char* kRoomSocial = "https://apps.social-games.example/tessaro-match";
inline constexpr const char* kRoomPublisher = "https://play.match-publisher.example/games/match-three";
} // namespace web_pages

// Opens `url` in the default web browser ("open", SW_SHOW); the outcome is not reported.
void OpenWebPage(const std::string& url);
