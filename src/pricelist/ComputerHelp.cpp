/*
 * Builds the Italian help topic of the computer price-list editor: a title plus paragraphs
 * describing the card's fields and its commands. ComputerHelpTopic returns one function-local
 * static made on its first call, so every caller, including the Design() that stores its address,
 * shares the same object. A file-scope HelpTopicEntry is constructed with the number 200 and that
 * function.
 */
#include "pricelist/ComputerHelp.h"

namespace orb {
namespace {

// Each string is one paragraph. The button names quoted in the text (Disponibili ora, Da ordinare,
// Cerca sul Web, Duplica, Trova) match labels and actions set in TfrmComputer, so renaming a
// command means editing this text too.
const QStringList kParagraphs{
    QStringLiteral(
        "Il Listino Computer è pensato per il tecnico che, oltre all'assistenza, vende computer e dispositivi: "
        "raccoglie in un catalogo le schede dettagliate dell'hardware e del software di ogni computer in vendita. "
        "I dati di ciascuna scheda possono poi essere ripresi nelle Schede di Lavoro, nell'Anagrafica Clienti e nel "
        "Magazzino, senza doverli digitare di nuovo."),
    QStringLiteral(
        "Ogni scheda registra la tipologia del computer (Desktop, Portatile, Netbook, Tablet, Palmare, Smartphone o "
        "Console, oppure un'altra a piacere), il codice articolo o il numero di serie, il prezzo di vendita IVA "
        "esclusa, la marca e il modello, l'anno di produzione, il sistema operativo con la sua versione, i software "
        "preinstallati, il processore, la RAM, il disco rigido, la scheda madre, i lettori multimediali e i "
        "masterizzatori, il modem o router, le schede audio, video, di rete e di memoria e le altre schede, "
        "l'alimentatore, il numero di porte USB, HDMI, FireWire e Thunderbolt, il monitor, la tastiera, il mouse e "
        "gli altri accessori. Il campo Note accoglie qualsiasi annotazione e può servire anche come filtro nelle "
        "ricerche."),
    QStringLiteral(
        "La casella Disponibile subito indica i computer pronti per la consegna. I pulsanti Disponibili ora e Da "
        "ordinare mostrano l'elenco dei computer disponibili subito e di quelli disponibili su ordinazione. Il "
        "pulsante Cerca sul Web avvia una ricerca in Internet sulla marca e sul modello del computer della scheda "
        "visualizzata."),
    QStringLiteral(
        "Per inserire un nuovo computer premere Nuovo, compilare la scheda e premere Salva. Per modificare una "
        "scheda già archiviata, richiamarla con Trova oppure scorrere l'archivio con le frecce in basso, apportare le "
        "modifiche e premere Salva. Per stampare la scheda visualizzata premere Stampa."),
    QStringLiteral(
        "Il pulsante Duplica è utile per registrare un secondo modello della stessa marca che si differenzia solo "
        "per alcuni dettagli: visualizzare la scheda già archiviata, premere Duplica, modificare i dati che "
        "cambiano e premere Salva. La nuova scheda viene aggiunta all'archivio e quella originale resta invariata."),
    QStringLiteral(
        "Il pulsante Trova permette di cercare le schede indicando più criteri contemporaneamente, ad esempio tutti i "
        "computer con un determinato software preinstallato o con un certo processore, quantità di RAM o scheda "
        "video."),
    QStringLiteral(
        "Con Allega file si possono collegare a ogni scheda fino a tre file di qualsiasi tipo, ad esempio le foto "
        "del computer o il certificato di garanzia in formato digitale, ciascuno con una breve descrizione. Un file "
        "allegato si apre con il pulsante Apri della finestra degli allegati."),
    QStringLiteral(
        "Esporta archivio salva tutte le schede del listino in un file di Microsoft Excel, che può essere aperto con "
        "qualsiasi programma in grado di leggere questo formato."),
};

} // namespace

// The returned reference stays valid for the whole run because the topic is static, which is why
// callers may keep its address.
const HelpTopic &ComputerHelpTopic() {
    // Made once, on the first call, from the paragraph list above. The static's initialisation is
    // thread-safe under the language rules.
    static const HelpTopic topic{QStringLiteral("Applicazione Listino Computer."), kParagraphs};
    return topic;
}

namespace {
// If this constructor calls ComputerHelpTopic at once, kParagraphs is already constructed because
// it is defined earlier in this file. Moving this entry above kParagraphs would break that order.
const HelpTopicEntry kEntry(200, ComputerHelpTopic);
} // namespace

} // namespace orb
