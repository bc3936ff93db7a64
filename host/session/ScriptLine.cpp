/*
 * Splits a line in one pass over its characters with two flags, one for being inside quotes and
 * one for having begun a word. Quotes do not end a word, so a"b c"d is the single word ab cd.
 */
#include "session/ScriptLine.h"

#include "session/ActionRefused.h"

namespace swhost::session {

std::vector<std::string> splitScriptLine(const std::string& line) {
    // Every message would end at the NUL, and no name the host shows holds one.
    if (line.find('\0') != std::string::npos) {
        throw ActionRefused("the line holds a NUL byte");
    }
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word.empty() so that "" yields an empty word, which is how a script types an
    // empty text.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Before other characters a backslash stands for itself, as it does outside quotes.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        throw ActionRefused("a quote is not closed");
    }
    // The line's end or a # leaves the last word pending, so a#b still gives a.
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

} // namespace swhost::session
