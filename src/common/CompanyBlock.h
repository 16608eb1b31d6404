#pragma once
// The issuing company's fields of the job-sheet and document editors: shown from the settings
// file when the editor opens, stored back when it closes.

class QWidget;

namespace orb {

enum class CompanyBlockKind {
    JobSheet,  // the nine company fields and the payment terms
    Document,  // those, then bank, IBAN and VAT rate
};

// Each value exactly as read (not trimmed, not cut) into its control.
void LoadCompanyBlock(QWidget *window, CompanyBlockKind kind);
// Each control's trimmed text under its key, in the same order. Throws IniWriteError at the
// first key that cannot be written; the keys before it stay written.
void StoreCompanyBlock(QWidget *window, CompanyBlockKind kind);
// Empties the nine company fields (not the payment, bank, IBAN or VAT rate) and focuses
// txtDitta; the settings file changes only when the editor closes.
void ClearCompanyBlock(QWidget *window);

} // namespace orb
