<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Valikud &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Valikud &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Printimine</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Prindi faili (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Kohalik fail</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF-faili kirjutamine</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Kõik lehed</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Paaritud lehed</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Paarislehed</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Vasakult paremale, ülevalt alla</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Vasakult paremale, alt üles</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Paremalt vasakule, alt üles</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Paremalt vasakule, ülevalt alla</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Alt üles, vasakult paremale</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Alt üles, paremalt vasakule</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Ülevalt alla, vasakult paremale</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Ülevalt alla, paremalt vasakule</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Prindi faili ...</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 on kaust.
Palun vali teine failinimi.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 on juba olemas.
Kas soovid selle üle kirjutada?</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Faili %1 ei saa kirjutada.
Palun vali teine failinimi.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Valikuid „Lehti paberil” ja „Lehtede valik” ei saa koos kasutada.
Palun lülita üks neist välja.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Vigane lehtede määrang</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ei ole õiges vormis. Eralda lehed ja vahemikud komaga &apos;,&apos;, märgi vahemik sidekriipsuga &apos;-&apos; ja jälgi, et vahemikud ei kattuks.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Kahepoolse printimise sätted on vastuolus</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Kahepoolse printimise sätetes on vastuolusid. Kas soovid need parandada?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Printeri omadused</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Lehe sätted on vastuolus</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Lehe sätetes on vastuolusid. Kas soovid need parandada?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Täpsemad sätted on vastuolus</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Mõnes täpsemas sättes on vastuolusid. Kas soovid need parandada?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Leht</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Täpsemalt</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Mõned sätted on vastuolus. Palun paranda need.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Koopiad</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>&amp;Koopiate arv:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>&amp;Prindi</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>&amp;Kõik</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>&amp;alates</translation>
    </message>
    <message>
        <source>to</source>
        <translation>kuni</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>&amp;Lehed</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>&amp;Selekteering</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Praegune leht</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Lehtede valik:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Koopiad järjekorras</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Tagantpoolt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Valikud</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Väljundi sätted</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Värvirežiim</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Värviline</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Halltoonides</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kahepoolne printimine</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Köide pikal serval</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Köide lühikesel serval</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Sisesta lehed või vahemikud komadega eraldatult. Vahemik on kaks sidekriipsuga eraldatud arvu, näiteks 3,5-7,9 prindib lehed 3, 5, 6, 7 ja 9.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nimi:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Omadused</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Asukoht:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tüüp:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Väljund&amp;fail:</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Paber</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Paberi suurus:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Laius:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Kõrgus:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Paberisalv:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Suund</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Püstpaigutus</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Rõhtpaigutus</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Pööratud rõhtpaigutus</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Pööratud püstpaigutus</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Veerised</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ülaveeris</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>vasak veeris</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>parem veeris</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>alaveeris</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Lehe paigutus</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Lehtede järjestus:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Lehti paberil:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kohandatud</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeetrid (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Tollid (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punktid (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Piika (P̸)</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Töö</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Töö juhtimine</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Ajastatud printimine:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Arveldusteave:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Töö prioriteet:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Kaanelehed</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Alguses:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Lõpus:</translation>
    </message>
    <message>
        <source>Banner page at start</source>
        <translation>Kaaneleht alguses</translation>
    </message>
    <message>
        <source>Banner page at end</source>
        <translation>Kaaneleht lõpus</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Prindi kohe</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Hoia ootel</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Päeval (06:00–17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Öösel (18:00–05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Teises vahetuses (16:00–23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Kolmandas vahetuses (00:00–07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Nädalavahetusel (laupäev–pühapäev)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Kindlal ajal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tavaline</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Salastamata</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Konfidentsiaalne</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Salastatud</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Salajane</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Täiesti salajane</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>&amp;Loobu</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Jah &amp;kõigile</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>E&amp;i kõigile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvesta kõik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Loobu muudatustest</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Sulge salvestamata</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Taasta vaikeväärtused</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Katkesta</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Eira</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Võta tagasi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uuesti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Lõika</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Kleebi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Prindi eelvaade</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Järgmine lehekülg</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Eelmine lehekülg</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Esimene lehekülg</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Viimane lehekülg</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Sobita laiusele</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Sobita lehele</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Suurenda</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Vähenda</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Püstpaigutus</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Rõhtpaigutus</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Näita üht lehekülge</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Näita kõrvuti lehekülgi</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Näita kõiki lehekülgi</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Lehe sätted</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Prindi</translation>
    </message>
</context>
</TS>
