// The system clipboard, as plain single-byte text.
#pragma once

#include <string>

void SetClipboardText(const std::string &text);
std::string ClipboardText();
