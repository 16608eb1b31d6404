/*
 * Checks what FieldTable derives from a list of FieldDecl builders. This covers the record layout
 * and control names, the Return chain, tab order, required fields and section row counts. It also
 * covers the key and exit rules each kind brings, lookups that throw on unknown or clashing names,
 * search criteria, and the rows a printed card shows.
 */
#include "common/FieldTable.h"

#include <QTest>
#include <stdexcept>

using namespace orb;

namespace {

// Eight fields: six typed ones placed in two sections, a flag, an Interno field with no control,
// and a hidden attachment.
const FieldTable &sample() {
    using F = FieldDecl;
    static const FieldTable t{
        F::text("Codice", 10, "Codice:").at(0, 0, 0, 4).required("manca il codice"),
        F::flag("Attivo", 2, "Attivo"),
        F::amount("Prezzo", 15, "Prezzo:").at(0, 0, 4, 4).required("manca il prezzo"),
        F::text("Prov", 2, "Prov.").at(1, 2, 0, 2).province(),
        F::integer("Pezzi", 5, "Pezzi:", "1").at(1, 0, 2, 2),
        F::text("Difetto", 250, "Difetto:").at(1, 3, 0, 12, 2).memo(),
        F::text("Interno", 4, "").named(""),
        F::hidden("File01", 30),
    };
    return t;
}

} // namespace

class TestFieldTable : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsTheTable() {
        const RecordLayout &l = sample().layout();
        QCOMPARE(l.fieldCount(), 8);
        // Each field takes its length plus one byte: 10+1, 2+1, 15+1, 2+1, 5+1, 250+1, 4+1 and
        // 30+1.
        QCOMPARE(l.size(), 11 + 3 + 16 + 3 + 6 + 251 + 5 + 31);
        // The control prefix follows the kind: chk for a flag, lbl for a hidden field, and no name
        // at all for named("").
        QCOMPARE(l.field(1).control, QString("chkAttivo"));
        QCOMPARE(l.field(7).control, QString("lblFile01"));
        QCOMPARE(l.field(6).control, QString());
    }

    void chainTabOrderAndRequired() {
        const FieldTable &t = sample();
        // The chain holds the typed fields with a control, in table order; tabOrder then appends
        // the flag's check box.
        QCOMPARE(t.chain(), (QStringList{"txtCodice", "txtPrezzo", "txtProv", "txtPezzi", "txtDifetto"}));
        QCOMPARE(t.tabOrder(),
                 (QStringList{"txtCodice", "txtPrezzo", "txtProv", "txtPezzi", "txtDifetto", "chkAttivo"}));
        const QList<RequiredField> r = t.required();
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].control, QString("txtCodice"));
        QCOMPARE(r[1].message, QString("manca il prezzo"));
        QCOMPARE(t.sectionCount(), 2);
        QCOMPARE(t.rowCount(0), 1);
        // Section 1 uses rows 0, 2 and 3 to 4, so it counts five rows.
        QCOMPARE(t.rowCount(1), 5); // the memo takes rows 3 and 4
    }

    void conventionsByKind() {
        const FieldTable &t = sample();
        const FieldDecl &code = t.byName("Codice"), &price = t.byName("Prezzo"), &prov = t.byName("Prov"),
                        &pieces = t.byName("Pezzi");
        // The rules come from kind and modifiers. Plain text cuts, a province also trims and
        // upper-cases, an amount guards digits and a comma and shows 0,00 when blank, and an
        // integer guards digits and falls back to its default "1".
        QCOMPARE(code.keyUpRule(), KeyUpRule::Cut);
        QCOMPARE(code.exitRule(), ExitRule::GlowOffCut);
        QCOMPARE(price.keyDownRule(), KeyDownRule::DigitsCommaGuard);
        QCOMPARE(price.exitRule(), ExitRule::AmountCard);
        QCOMPARE(price.blankText, QString("0,00"));
        QCOMPARE(prov.keyUpRule(), KeyUpRule::TrimUpperCut);
        QCOMPARE(prov.exitRule(), ExitRule::GlowOffTrimUpperCut);
        QCOMPARE(pieces.keyDownRule(), KeyDownRule::DigitsGuard);
        QCOMPARE(pieces.exitRule(), ExitRule::Integer);
        QCOMPARE(pieces.fallback, QString("1"));
        QVERIFY(!t.byName("Attivo").typed());
    }

    void unknownNamesAreErrors() {
        const FieldTable &t = sample();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.byControl("txtAssente"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.criteria({"Codice", "Assente"}));
        // Either a control name or a field name used twice makes the constructor throw.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 FieldTable({FieldDecl::text("A", 5, "A:"), FieldDecl::text("B", 5, "B:").named("txtA")}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 FieldTable({FieldDecl::text("A", 5, "A:"), FieldDecl::text("A", 5, "A:").named("x")}));
    }

    void criteriaAndHeadings() {
        const QVector<CriterionDecl> c = sample().criteria({"Prezzo", "Codice"});
        QCOMPARE(c.size(), 2);
        QCOMPARE(c[0].control, QString("txtPrezzo"));
        QCOMPARE(c[0].caption, QString("Prezzo:"));
        QCOMPARE(c[1].field, QString("Codice"));
        QCOMPARE(sample().heading("Codice"), QString("Codice"));
    }

    void printedRows() {
        const FieldTable &t = sample();
        auto value = [](const FieldDecl &f) { return f.kind == FieldKind::Flag ? QString("Sì") : f.name.toLower(); };
        // Default: every captioned field with a control, flags included, in table order.
        QList<CardRow> rows = CardRows(t, {}, value);
        // The six rows are the captioned fields with a control: Interno has no control and File01
        // no caption, and the flag's caption gains a colon.
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[1].label, QString("Attivo:"));
        QCOMPARE(rows[1].value, QString("Sì"));
        QCOMPARE(rows[3].label, QString("Prov.:"));
        // Patterns join fields; an empty caption is the first field's.
        rows = CardRows(t, {{{}, "€ {Prezzo}"}, {"Sede:", "{Prov} - {Codice} {Pezzi}."}}, value);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].label, QString("Prezzo:"));
        QCOMPARE(rows[0].value, QString("€ prezzo"));
        QCOMPARE(rows[1].value, QString("prov - codice pezzi."));
    }
};

QTEST_MAIN(TestFieldTable)
#include "tst_FieldTable.moc"
