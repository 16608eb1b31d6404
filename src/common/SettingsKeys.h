#pragma once
// Every section and key of the settings file "Orbisan.ini", in one place.

#include <QString>

namespace orb::ini {

// The issuing company and the values the document editors keep between sessions.
inline const QString Ditta = QStringLiteral("Ditta Emittente");
inline const QString Nome = QStringLiteral("Nome");
inline const QString Indirizzo = QStringLiteral("Indirizzo");
inline const QString Cap = QStringLiteral("CAP");
inline const QString Comune = QStringLiteral("Comune");
inline const QString Provincia = QStringLiteral("Provincia");
inline const QString PartitaIva = QStringLiteral("Partita IVA");
inline const QString CodiceFiscale = QStringLiteral("Codice Fiscale");
inline const QString CampoLibero1 = QStringLiteral("Campo Libero 1");
inline const QString CampoLibero2 = QStringLiteral("Campo Libero 2");
inline const QString Pagamento = QStringLiteral("Pagamento");
inline const QString BancaAppoggio = QStringLiteral("Banca Appoggio");
inline const QString Iban = QStringLiteral("Iban");
inline const QString AliquotaIva = QStringLiteral("Aliquota Iva");

// Numbering of quotes, invoices, receipts and job sheets.
inline const QString NumerazionePreventivi = QStringLiteral("Numerazione Preventivi");
inline const QString NumerazioneFatture = QStringLiteral("Numerazione Fatture");
inline const QString NumerazioneRicevute = QStringLiteral("Numerazione Ricevute");
inline const QString NumerazioneLavoro = QStringLiteral("Numerazione Schede Lavoro");
inline const QString Inizio = QStringLiteral("Inizio");
inline const QString AnnoSolare = QStringLiteral("Indicazione Anno Solare");

// Contract defaults.
inline const QString Contratti = QStringLiteral("Contratti Assistenza");
inline const QString NomeDitta = QStringLiteral("Nome Ditta");
inline const QString LuogoStipula = QStringLiteral("Luogo Stipula");

} // namespace orb::ini
