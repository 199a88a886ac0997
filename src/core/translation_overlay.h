#pragma once

#include <string>

bool ApplyTranslationOverlay(const std::string& path, std::string& text);
