// The console lines every interactive tool prints when its start-up fails.
#pragma once

inline constexpr char kStartGraphicsFailed[] =
    "\x83O\x83\x89\x83t\x83" "B\x83" "b\x83N\x82\xF0\x8F\x89\x8A\xFA\x89\xBB\x82\xC5\x82\xAB\x82"
    "\xDC\x82\xB9\x82\xF1.\n\r";  // グラフィックを初期化できません.
inline constexpr char kStartMouseFailed[] =
    "\x83}\x83" "E\x83X\x82\xF0\x8F\x89\x8A\xFA\x89\xBB\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1"
    ".\n\r";  // マウスを初期化できません.
