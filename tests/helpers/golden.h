/* SPDX-License-Identifier: MIT */
// What the tests that read golden data share: the escape of bytes in a
// line of it (backslash, tab, line end and bytes outside printable ASCII
// as \\, \t, \n and \xHH), and the reading of its lines.
#ifndef TESTS_GOLDEN_H
#define TESTS_GOLDEN_H

#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace golden {

inline std::string escaped(const std::string &s)
{
	std::string e;
	for (unsigned char c : s) {
		if (c == '\\')
			e += "\\\\";
		else if (c == '\t')
			e += "\\t";
		else if (c == '\n')
			e += "\\n";
		else if (c < 0x20 || c >= 0x7f) {
			char t[8];
			snprintf(t, sizeof t, "\\x%02x", c);
			e += t;
		} else
			e += static_cast<char>(c);
	}
	return e;
}

inline std::string unescaped(const std::string &e)
{
	std::string s;
	for (size_t i = 0; i < e.size(); ++i) {
		if (e[i] != '\\' || i + 1 == e.size()) {
			s += e[i];
			continue;
		}
		char c = e[++i];
		if (c == 't')
			s += '\t';
		else if (c == 'n')
			s += '\n';
		else if (c == 'x' && i + 2 < e.size()) {
			s += static_cast<char>(strtoul(e.substr(i + 1, 2).c_str(), nullptr, 16));
			i += 2;
		} else
			s += c;
	}
	return s;
}

// The next line of f without its line end; false at the end of f.
inline bool next_line(FILE *f, std::string &line)
{
	line.clear();
	int c;
	while ((c = fgetc(f)) != EOF && c != '\n')
		line += static_cast<char>(c);
	return c != EOF || !line.empty();
}

} // namespace golden

#endif
