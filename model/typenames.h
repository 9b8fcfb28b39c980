#pragma once

#include <QString>

// Board classes and source kinds: their names and their positions in the source-type combo
// boxes (which also index the source icons). Names are program vocabulary, never translated;
// comparisons are exact and case-sensitive.
namespace TypeNames {

// Input board classes 1 to 7; anything else gives "ERROR".
QString getInputTypeName(int code);
// The class of an input board name; an unknown name gives 1.
int getInputTypeByName(const QString &name);

// Output board classes 129 to 135; anything else gives "error".
QString getOutputTypeName(int code);

// Source kinds 1 to 8 and 10 to 12; anything else (9 included) gives "error".
QString getSourceTypeName(int kind);
// The kind of a source name; an unknown name gives 2 (AV).
int getSourceTypeByName(const QString &name);

// Combo position of a source kind; an unknown kind gives 0 (the VGA position).
int getSourceToIndex(int kind);
// Source kind at a combo position; an unknown position gives 5 (HDMI).
int getIndexToSource(int position);

} // namespace TypeNames
