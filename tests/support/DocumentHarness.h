#pragma once
// The launcher and the three document editors over the fake services' program folder, and
// where each field of a document record lies, from the archive format's own offsets.

#include "EditorHarness.h"
#include "documents/DocumentKind.h"
#include "documents/Fatture.h"
#include "documents/Preventivi.h"
#include "documents/Ricevute.h"

#include <QLineEdit>
#include <QList>

namespace orbtest {

struct DocumentEditors {
    ServicesGuard s;
    Launcher launcher;
    orb::TfrmPreventivi preventivi;
    orb::TfrmFatture fatture;
    orb::TfrmRicevute ricevute;

    orb::DocumentEditor &editor(orb::DocumentKindId id) {
        using orb::DocumentEditor, orb::DocumentKindId;
        return id == DocumentKindId::Quote ? static_cast<DocumentEditor &>(preventivi)
               : id == DocumentKindId::Invoice ? static_cast<DocumentEditor &>(fatture)
                                               : static_cast<DocumentEditor &>(ricevute);
    }
    // Shown from the launcher and the year opened.
    orb::DocumentEditor &open(orb::DocumentKindId id, const QString &year = "2026") {
        orb::DocumentEditor &e = editor(id);
        activate(&e);
        e.txtAnno->setText(year);
        e.btnApriClick();
        return e;
    }
    QString archive(orb::DocumentKindId id, const QString &year = "2026") {
        return s->file(year + orb::DocumentKindOf(id).extension);
    }
};

// A field of the record: its control, capacity and the offset of its length byte.
struct DocumentSlot {
    QString control;
    int capacity;
    int offset;
};
constexpr int kDocumentSize = 4906;

// Written out by hand rather than taken from DocumentLayout(), so a wrong layout shows.
inline QList<DocumentSlot> DocumentSlots() {
    QList<DocumentSlot> s{
        {"txtNumFatt", 30, 0},        {"txtData", 20, 31},          {"txtDitta", 50, 52},
        {"txtViaDitta", 50, 103},     {"txtCapDitta", 12, 154},     {"txtCittaDitta", 50, 167},
        {"txtProvDitta", 2, 218},     {"txtIvaDitta", 30, 221},     {"txtCodFiscDitta", 30, 252},
        {"txtLibero01", 50, 283},     {"txtLibero02", 50, 334},     {"txtCliente", 50, 385},
        {"txtViaCliente", 50, 436},   {"txtCapCliente", 12, 487},   {"txtCittaCliente", 50, 500},
        {"txtProvCliente", 2, 551},   {"txtIvaCliente", 30, 554},   {"txtCodFiscCliente", 30, 585},
        {"txtRiferimenti", 50, 616},  {"txtPagamento", 50, 667},    {"txtBanca", 50, 718},
        {"txtIban", 50, 769},         {"memCodice", 30, 820},       {"memMarca", 50, 851},
        {"memOS", 50, 902},           {"memProcessore", 50, 953},   {"memRAM", 50, 1004},
        {"memDisco", 50, 1055},
    };
    struct Array {
        const char *prefix;
        int base, capacity;
    };
    for (const Array &a : {Array{"txtQuant", 1106, 6}, Array{"txtCodice", 1316, 20}, Array{"txtDesc", 1946, 55},
                           Array{"txtPrezzo", 3626, 10}, Array{"txtPercSconto", 3956, 6},
                           Array{"txtImporto", 4166, 10}, Array{"chkEs", 4496, 2}})
        for (int r = 1; r <= 30; ++r)
            s.append({QString::fromLatin1(a.prefix) + QString::number(r).rightJustified(2, '0'), a.capacity,
                      a.base + (a.capacity + 1) * (r - 1)});
    s += QList<DocumentSlot>{
        {"txtTotImponibile", 10, 4586}, {"txtPercIva", 10, 4597}, {"txtTotImposta", 10, 4608},
        {"txtTotIva", 10, 4619},        {"txtTotEsente", 10, 4630}, {"txtTotFattura", 10, 4641},
        {"txtNote", 250, 4652},         {"chkSaldata", 2, 4903},
    };
    return s;
}

} // namespace orbtest
