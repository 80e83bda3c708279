// Reading numbers as the "C" locale writes them, whatever locale the process runs in.
#pragma once

// strtod with "." as the decimal point; also reads the hexadecimal "%a" form the saves use.
double strtodInCLocale(const char* text, char** end);
