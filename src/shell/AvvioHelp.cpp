/*
 * Provides the launcher's help topic: a title and fifty-four numbered paragraphs describing each
 * part of the program, roughly in the order of the launcher tiles. The topic is built once and
 * paired with a number in a file-scope entry.
 */
#include "shell/AvvioHelp.h"

namespace orb {

// Returns the same topic object on every call. It is built on the first call as a function-local
// static and lives until the program ends.
const HelpTopic &LauncherHelpTopic() {
    // The paragraph comments number the entries in order. Keep them sequential when adding or
    // removing text. Several paragraphs state behaviour of other windows, such as three
    // attachments per card and the summary periods, so they must be updated when that behaviour
    // changes.
    static const HelpTopic topic{
        QStringLiteral("Uno sguardo a Orbisan."),
        {
            // 1
            QStringLiteral("Orbisan è un software facile e intuitivo pensato per i laboratori che si occupano di "
                           "riparazione e di assistenza tecnica su computer, periferiche e programmi. È adatto "
                           "anche ai negozi che vendono computer di marca o assemblati, perché raccoglie in un solo "
                           "programma i clienti, il listino, il magazzino e tutti i documenti della ditta."),
            // 2
            QStringLiteral("Il software si compone di diversi applicativi, ciascuno raggiungibile con un clic "
                           "dalla schermata principale: l'Anagrafica Clienti con i dispositivi di ciascun cliente, "
                           "il Listino Computer, i Contratti di Assistenza, il Magazzino Articoli con l'Inventario, "
                           "le Schede di Lavoro, l'emissione di Preventivi, Ricevute e Fatture e infine le "
                           "Statistiche Incassi, che mostrano in un grafico l'andamento degli incassi."),
            // 3
            QStringLiteral("L'applicazione Anagrafica Clienti è utile per registrare una sola volta i dati di ogni "
                           "cliente e richiamarli poi nei contratti di assistenza, nelle schede di lavoro, nei "
                           "preventivi, nelle ricevute e nelle fatture senza doverli digitare di nuovo. Funziona "
                           "inoltre come una rubrica: da ogni scheda si può scrivere al cliente per posta "
                           "elettronica e verificare il codice fiscale, la partita IVA, il numero della carta di "
                           "credito e il codice IBAN."),
            // 4
            QStringLiteral("Nell'archivio anagrafico è possibile annotare, per ciascun cliente, il codice cliente, "
                           "il cognome e il nome o la ragione sociale, il recapito preferenziale, l'indirizzo con "
                           "CAP, città e provincia, la zona di appartenenza, i numeri di telefono di casa, "
                           "dell'ufficio e del cellulare, il fax, l'indirizzo e-mail, il codice fiscale, la "
                           "partita IVA, il codice IBAN e il numero e la scadenza della carta di pagamento."),
            // 5
            QStringLiteral("La scheda del Cliente consente, inoltre, di registrare il computer principale del "
                           "cliente: codice articolo, marca e modello, sistema operativo, processore, memoria RAM e "
                           "disco fisso possono essere scritti a mano oppure importati direttamente dal Listino "
                           "Computer. Un ampio campo Note accoglie qualsiasi altra informazione utile."),
            // 6
            QStringLiteral("Se esistono importanti questioni in sospeso con il cliente, come un pagamento da "
                           "sollecitare o un ricambio da consegnare, conviene descriverle nell'apposito campo e "
                           "spuntare la casella Ricontatta: il pulsante dedicato elenca in ogni momento tutti i "
                           "clienti da richiamare, con il loro recapito."),
            // 7
            QStringLiteral("La casella Sì pubblicità va spuntata quando il cliente ha dato il consenso a ricevere "
                           "offerte e materiale pubblicitario; un apposito elenco raccoglie tutti i clienti che "
                           "l'hanno concesso, pronti per una campagna promozionale."),
            // 8
            QStringLiteral("Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative "
                           "allo stesso Cliente, per esempio una per ogni computer acquistato: la scheda corrente "
                           "viene copiata in una nuova scheda, nella quale basta cambiare i dati del dispositivo "
                           "e premere Salva."),
            // 9
            QStringLiteral("Per trovare le schede dei Clienti in archivio si usa il pulsante Trova, che permette di "
                           "combinare più criteri di ricerca, come il nome, la città o la zona; facendo doppio clic "
                           "su una riga dell'elenco dei risultati la scheda scelta viene mostrata a video."),
            // 10
            QStringLiteral("La funzione Allega file consente di abbinare alla scheda di ciascun Cliente fino a tre "
                           "file, come un contratto firmato, una fotografia o un documento d'identità, ognuno con "
                           "una breve descrizione; il pulsante Apri li mostra con il programma predefinito del "
                           "computer."),
            // 11
            QStringLiteral("Appositi pulsanti consentono di controllare la validità del codice fiscale, della "
                           "partita IVA, del numero della carta di credito e del codice IBAN; il controllo della "
                           "partita IVA indica anche l'ufficio provinciale che l'ha rilasciata. Un altro pulsante "
                           "apre il programma di posta elettronica con un nuovo messaggio indirizzato al cliente."),
            // 12
            QStringLiteral("L'applicazione Listino Computer è studiata per i negozi che vendono computer: ogni "
                           "modello viene descritto una volta sola in una scheda completa, che può poi essere "
                           "richiamata nelle schede di lavoro, nell'anagrafica dei clienti e nel magazzino senza "
                           "riscrivere i dati."),
            // 13
            QStringLiteral("Le informazioni da registrare nel listino comprendono la tipologia, il codice "
                           "articolo, la marca e il modello, il prezzo senza IVA, il sistema operativo e i "
                           "programmi installati, il processore, la memoria RAM, il disco fisso, la scheda madre, "
                           "i lettori, le schede audio, video e di rete, l'alimentatore, le porte, gli accessori, "
                           "le periferiche incluse e le note."),
            // 14
            QStringLiteral("La casella Disponibile subito va contrassegnata per i computer pronti in negozio e "
                           "lasciata vuota per quelli che si vendono su ordinazione; due elenchi mostrano in ogni "
                           "momento i computer disponibili subito e quelli da ordinare. Un pulsante avvia inoltre "
                           "una ricerca sul web per marca e modello, utile per consultare le schede tecniche del "
                           "produttore."),
            // 15
            QStringLiteral("Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative "
                           "alla stessa marca di computer, che differiscono magari solo per il processore o per la "
                           "memoria: si duplica la scheda, si modificano i dati diversi e si salva."),
            // 16
            QStringLiteral("Il pulsante Trova permette di richiamare le schede dei computer in base a più criteri; "
                           "anche a ogni scheda del listino, con la funzione Allega file, si possono abbinare fino a "
                           "tre file, come una scheda tecnica o una fotografia del prodotto."),
            // 17
            QStringLiteral("L'applicazione Contratti di Assistenza consente di redigere e archiviare i contratti "
                           "stipulati con i clienti: per ciascuno si indicano la data di inizio, la data di "
                           "scadenza, il pacchetto di ore di assistenza acquistato e il corrispettivo pattuito."),
            // 18
            QStringLiteral("Trattandosi di un contratto di assistenza tecnica di tipo assicurativo, le ore non "
                           "utilizzate entro la data di scadenza vanno perse. Le ore impiegate si conteggiano "
                           "attraverso le schede di lavoro, che riportano per ogni intervento il tempo dedicato."),
            // 19
            QStringLiteral("Le informazioni riguardanti il Cliente possono essere richiamate dall'Anagrafica Clienti "
                           "con un clic, senza doverle riscrivere. Il testo completo del contratto viene prodotto "
                           "come documento RTF, che si apre con il programma di videoscrittura per essere stampato "
                           "e firmato; il nome della ditta e il luogo di stipula vengono ricordati alla chiusura "
                           "della finestra."),
            // 20
            QStringLiteral("Nell'ambiente per la stesura dei contratti di assistenza sono sempre visibili le ore "
                           "totali acquistate, le ore già lavorate e le ore rimanenti, così che si può sapere in "
                           "ogni momento quanta assistenza resta a disposizione del cliente."),
            // 21
            QStringLiteral("Se il contratto è scaduto ed è in attesa di rinnovo, compare nell'elenco dei contratti "
                           "scaduti; la casella Cessato va spuntata quando il cliente non intende rinnovarlo. Per "
                           "rinnovare un contratto basta duplicarlo, indicare le nuove date e il nuovo pacchetto "
                           "di ore e salvare."),
            // 22
            QStringLiteral("Secondo le clausole contrattuali, l'assistenza hardware comprende la diagnosi dei "
                           "guasti, la manodopera per la riparazione o la sostituzione dei componenti difettosi e "
                           "il collaudo finale del sistema; i ricambi non coperti da garanzia sono a carico del "
                           "cliente."),
            // 23
            QStringLiteral("L'assistenza software comprende l'installazione e la configurazione del sistema "
                           "operativo e dei programmi regolarmente licenziati, la rimozione di virus e programmi "
                           "dannosi e la risoluzione dei malfunzionamenti del software."),
            // 24
            QStringLiteral("E' responsabilità del Cliente effettuare regolarmente le copie di sicurezza dei propri "
                           "dati, usare soltanto programmi dotati di licenza e seguire le indicazioni dei tecnici "
                           "per il corretto utilizzo delle apparecchiature."),
            // 25
            QStringLiteral("Le richieste di assistenza dovranno pervenire alla Ditta per telefono, fax o posta "
                           "elettronica; l'apparecchiatura viene ritirata presso il cliente entro 8 ore lavorative "
                           "dalla chiamata, oppure il problema viene risolto sul posto o a distanza quando è "
                           "possibile."),
            // 26
            QStringLiteral("Una volta portata presso i laboratori della Ditta, l'apparecchiatura viene esaminata "
                           "per individuare il guasto; se la riparazione richiede ricambi a pagamento viene "
                           "preparato un preventivo e, dopo l'approvazione del cliente, si procede con "
                           "l'intervento."),
            // 27
            QStringLiteral("L'efficacia del contratto cesserà alla data di scadenza oppure all'esaurimento delle ore "
                           "acquistate; il contratto può essere rinnovato acquistando un nuovo pacchetto di ore."),
            // 28
            QStringLiteral("La funzione Allega file consente di abbinare a ciascun contratto fino a tre file, per "
                           "esempio la copia firmata del contratto o la documentazione dell'impianto del cliente, "
                           "ciascuno con la propria descrizione."),
            // 29
            QStringLiteral("L'applicazione Magazzino Articoli prevede la registrazione di tutta la merce presente "
                           "in negozio o in laboratorio: segnala gli articoli che stanno per esaurirsi e calcola "
                           "il valore delle scorte, sia per ogni articolo sia nell'inventario."),
            // 30
            QStringLiteral("La catalogazione della merce si effettua compilando la scheda dell'articolo: codice, "
                           "tipologia, marca, modello, accessori, descrizione, fornitore con i suoi recapiti, data "
                           "e documento di acquisto, modalità di ordinazione, costo, prezzo di vendita, aliquota "
                           "IVA e collocazione in magazzino. Un computer già presente nel listino può essere "
                           "importato nella scheda con un clic."),
            // 31
            QStringLiteral("Il campo Giacenza deve essere utilizzato per indicare la quantità di merce disponibile; "
                           "i pulsanti più e meno permettono di caricare gli arrivi e scaricare le vendite. Quando "
                           "un articolo viene importato dal magazzino in un preventivo, in una ricevuta o in una "
                           "fattura, il programma può diminuirne la giacenza automaticamente."),
            // 32
            QStringLiteral("Il pulsante Calcola va usato dopo aver inserito il costo, la giacenza, il prezzo e "
                           "l'aliquota IVA: calcola il prezzo comprensivo di IVA e il valore della merce in "
                           "giacenza. Il pulsante Scorpora fa il contrario e ricava il prezzo senza IVA da quello "
                           "ivato."),
            // 33
            QStringLiteral("Il campo Avviso sottoscorta permette di stabilire la quantità minima di ciascun "
                           "articolo: quando la giacenza scende a quel valore l'articolo compare nell'elenco dei "
                           "materiali in esaurimento, così da ricordarsi di riordinarlo in tempo."),
            // 34
            QStringLiteral("Il campo Tipologia è molto importante, perché su di esso si basano gli inventari "
                           "parziali: conviene usare sempre le stesse parole per gli articoli dello stesso genere "
                           "(per esempio Monitor, Stampanti, Cavi). Il campo Note raccoglie ogni altra "
                           "informazione."),
            // 35
            QStringLiteral("Per ogni ricerca si può utilizzare uno o più criteri, come il codice, la tipologia, la "
                           "marca o il fornitore; i risultati possono essere stampati, e un apposito pulsante avvia "
                           "una ricerca sul web per marca e modello dell'articolo."),
            // 36
            QStringLiteral("L'utente del software ha la possibilità di allegare a ogni articolo del magazzino fino "
                           "a tre file, come il manuale, la fattura del fornitore o una fotografia, ciascuno con "
                           "una descrizione."),
            // 37
            QStringLiteral("Per visualizzare l'inventario di tutti i prodotti si usa l'icona Inventario della "
                           "schermata principale: il programma chiede la tipologia di merce da considerare, e "
                           "lasciando il campo vuoto vengono elencati tutti gli articoli del magazzino."),
            // 38
            QStringLiteral("La finestra dell'inventario mostra in apertura l'elenco degli articoli richiesti con le "
                           "loro giacenze e il loro valore, insieme al valore totale della merce; l'elenco può "
                           "essere stampato."),
            // 39
            QStringLiteral("L'applicazione Schede di Lavoro permette di registrare ogni intervento di riparazione: "
                           "i dati del cliente e del dispositivo, gli accessori consegnati, il guasto da riparare, "
                           "i dati da salvare, i programmi da reinstallare, il lavoro eseguito, le ore impiegate, "
                           "i ricambi sostituiti, la garanzia e il pagamento. Le schede sono conservate in un "
                           "archivio diverso per ogni anno."),
            // 40
            QStringLiteral("Il software permette di creare riepiloghi degli interventi tecnici con la funzione "
                           "Trova, che combina più criteri di ricerca, e di elencare tutte le schede di lavoro non "
                           "ancora saldate."),
            // 41
            QStringLiteral("La Scheda di Lavoro va stampata in duplice copia: la prima al momento del ritiro del "
                           "dispositivo, da consegnare al cliente come ricevuta, la seconda alla fine del lavoro, "
                           "con la descrizione dell'intervento eseguito."),
            // 42
            QStringLiteral("Le applicazioni per l'emissione dei preventivi, delle ricevute e delle fatture "
                           "conservano i documenti in un archivio per ogni anno. Le righe possono essere importate "
                           "dal magazzino e i dati del cliente dall'anagrafica; i dati della ditta emittente "
                           "vengono ricordati alla chiusura della finestra, e un preventivo accettato può essere "
                           "trasformato in ricevuta o in fattura senza riscriverlo."),
            // 43
            QStringLiteral("E' possibile utilizzare il logo personalizzato della propria ditta, che viene stampato "
                           "sui documenti, e applicare qualsiasi aliquota IVA. La numerazione riparte ogni anno e "
                           "può comprendere l'anno oppure no: 1/2014, 2/2014 e così via, poi 1/2015 con l'anno "
                           "nuovo."),
            // 44
            QStringLiteral("Dal 01/01/2013 è inoltre obbligatorio indicare nei documenti la partita IVA e il codice "
                           "fiscale del cliente, che il programma riporta dall'anagrafica. In fondo a ogni "
                           "documento viene stampata l'informativa sul trattamento dei dati personali."),
            // 45
            QStringLiteral("Il calcolo del totale del documento è automatico: gli importi delle righe sono calcolati "
                           "con quattro decimali e il totale viene arrotondato al centesimo. Per ogni riga si può "
                           "indicare uno sconto in percentuale; la casella Saldata segnala i documenti pagati, e un "
                           "elenco mostra quelli non ancora saldati."),
            // 46
            QStringLiteral("La funzione Trova permette di ottenere riepiloghi dei documenti in base a più criteri; "
                           "per ricevute e fatture sono disponibili anche i riepiloghi mensili, trimestrali e "
                           "annuali con i relativi totali."),
            // 47
            QStringLiteral("L'applicazione Statistiche Incassi consente di vedere a colpo d'occhio gli incassi "
                           "dell'anno, mese per mese, in un grafico a torta o a barre tridimensionali. I valori "
                           "sono calcolati al lordo dell'IVA e arrotondati all'euro."),
            // 48
            QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici è scegliere se "
                           "esaminare le fatture o le ricevute, indicare l'anno desiderato e premere il pulsante "
                           "Apri."),
            // 49
            QStringLiteral("Il grafico che appare è costituito da dodici barre tridimensionali, una per ogni mese, "
                           "ciascuna di un colore diverso; con un clic si passa alla vista a torta, e il grafico "
                           "può essere stampato."),
            // 50
            QStringLiteral("Tutti gli archivi di Orbisan possono essere esportati in un foglio di calcolo di "
                           "Microsoft Excel, per elaborare i dati con altri programmi o conservarne una copia "
                           "leggibile."),
            // 51
            QStringLiteral("Il software può essere utilizzato anche in una rete locale se si ha necessità di "
                           "condividere gli archivi fra più postazioni di lavoro."),
            // 52
            QStringLiteral("L'accesso al software è protetto da una password, che si può cambiare in qualsiasi "
                           "momento dalla finestra di accesso con il pulsante Cambia Password. Per il primo "
                           "accesso si digita la password \"bromfelquintar\" (senza le virgolette)."),
            // 53
            QStringLiteral("Orbisan può essere utilizzato anche su chiavetta USB: tutti gli archivi si trovano "
                           "nella cartella del programma, perciò basta copiare quella cartella per portare il "
                           "lavoro su un altro computer o per farne una copia di sicurezza."),
            // 54
            QStringLiteral("Orbisan è quindi lo strumento ideale per chi vuole gestire con ordine e in poco tempo "
                           "il lavoro quotidiano di un laboratorio di assistenza o di un negozio di informatica."),
        }};
    // The reference stays valid for the whole program, so callers may keep it.
    return topic;
}

namespace {
// Passes the getter, not the topic, and pairs it with the number 100.
const HelpTopicEntry kEntry(100, LauncherHelpTopic);
} // namespace

} // namespace orb
