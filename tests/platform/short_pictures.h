#pragma once

#include <QString>
#include <QStringView>

// Calls visit(picture) for every text of 1 to maxLength characters drawn
// from the alphabet, so malformed pictures are covered without listing them.
template <typename Visit>
void ForEachShortPicture(QStringView alphabet, int maxLength, Visit &&visit)
{
    const auto base = static_cast<int>(alphabet.size());
    QString picture;
    for (int length = 1; length <= maxLength; ++length) {
        int combinations = 1;
        for (int k = 0; k < length; ++k)
            combinations *= base;
        for (int code = 0; code < combinations; ++code) {
            picture.clear();
            for (int k = 0, rest = code; k < length; ++k, rest /= base)
                picture += alphabet[rest % base];
            visit(picture);
        }
    }
}
