#pragma once
// The Italian that Qt's own Italian catalogue lacks for texts of its print dialog (with its
// properties dialog and page setup) and of its file dialog that an operator meets.

#include <QTranslator>

namespace orb {

// Installed after Qt's catalogue, so asked first: it answers only for those texts, and every
// other lookup goes on to Qt's catalogue.
class QtItalianSupplement : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace orb
