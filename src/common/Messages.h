/*
 * Fixed Italian message texts held as inline constants, so every window that includes them shares
 * one instance of each string. Paragraph breaks inside the longer messages use the same newline
 * and carriage-return pairs as ParagraphBreak.
 */
#pragma once
// Message texts shared by several windows, with their exact characters.

#include <QString>

namespace orb::msg {

// Between the paragraphs of a message.
inline const QString ParagraphBreak = QStringLiteral("\n\r\n\r");

// The break inside is written out literally, with the same characters as ParagraphBreak, rather
// than joined from it.
inline const QString AccessFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString EmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString ChangesSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString CardInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString DuplicateNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// Two paragraphs split by the same break; the second tells the user to press Salva to store the
// card.
inline const QString DuplicateReady = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
inline const QString WaitSearch = QStringLiteral("Ricerca schede in corso. Attendere...");
inline const QString IdleCard = QStringLiteral("Pronto per archiviare una nuova scheda...");

// The two lines over the find box of every list.
inline const QString FindHow = QStringLiteral(
    "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova.");
inline const QString FindAgain = QStringLiteral(
    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");
// The refusals for an empty list, one for finding and one for printing.
inline const QString EmptyListFind = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
inline const QString EmptyListPrint =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
// Confirmation questions asked before printing, one for each kind of report: summary, list and
// inventory.
inline const QString PrintRiepilogo = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString PrintElenco = QStringLiteral("Si vuole stampare il presente elenco?");
inline const QString PrintInventario = QStringLiteral("Si vuole stampare il presente inventario?");

} // namespace orb::msg
