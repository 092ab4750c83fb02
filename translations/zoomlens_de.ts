<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BenchController</name>
    <message>
        <source>Final image not real.</source>
        <translation>Endbild nicht reell.</translation>
    </message>
    <message>
        <source>Upright image at %1 mm with magnification %2</source>
        <translation>Aufrechtes Bild bei %1 mm, Abbildungsmaßstab %2</translation>
    </message>
    <message>
        <source>Inverted image at %1 mm with magnification %2</source>
        <translation>Umgekehrtes Bild bei %1 mm, Abbildungsmaßstab %2</translation>
    </message>
</context>
<context>
    <name>BenchView</name>
    <message>
        <source>Optic axis</source>
        <translation>Optische Achse</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Required image position = </source>
        <translation>Geforderte Bildposition = </translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>Image Mag. (M) vs. Position of lens 2 (P2)</source>
        <translation>Abbildungsmaßstab (M) über P2</translation>
    </message>
    <message>
        <source>Image position (PI) vs. Position of lens 2 (P2)</source>
        <translation>Bildposition (PI) über P2</translation>
    </message>
    <message>
        <source>Position of lens 3 (P3) vs. Position of lens 2 (P2)</source>
        <translation>Position von Linse 3 (P3) über P2</translation>
    </message>
    <message>
        <source>Cannot do these experiments with a lens missing!!</source>
        <translation>Diese Versuche sind nicht möglich, solange eine Linse fehlt!!</translation>
    </message>
    <message>
        <source>Cannot do these experiments while the final image is not real!!</source>
        <translation>Diese Versuche sind nicht möglich, solange das Endbild nicht reell ist!!</translation>
    </message>
    <message>
        <source>Cannot do these experiments without room for lens 2 to move in 25 mm steps!!</source>
        <translation>Diese Versuche sind nicht möglich, wenn Linse 2 keinen Platz für 25-mm-Schritte hat!!</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Position of lens 2, P2 (mm)</source>
        <translation>Position von Linse 2, P2 (mm)</translation>
    </message>
    <message>
        <source>Image magnification, M</source>
        <translation>Abbildungsmaßstab, M</translation>
    </message>
    <message>
        <source>Image position, PI (mm)</source>
        <translation>Bildposition, PI (mm)</translation>
    </message>
    <message>
        <source>Position of lens 3, P3 (mm)</source>
        <translation>Position von Linse 3, P3 (mm)</translation>
    </message>
</context>
<context>
    <name>IntroductionPage</name>
    <message>
        <source>This program has been designed to allow you to familiarise yourself with how a zoom lens works. The program is broken down into four parts each accessible via the tabs at the top of this panel.</source>
        <translation>Mit diesem Programm lernst du, wie ein Zoomobjektiv funktioniert. Es besteht aus vier Teilen, die du über die Registerkarten oben in diesem Fenster erreichst.</translation>
    </message>
    <message>
        <source>The three interactive sections of this program allow you to experiment with ray tracing in a system of up to three lenses, and to investigate the operation of varifocal and zoom lens systems.</source>
        <translation>In den drei interaktiven Teilen des Programms kannst du mit Strahlengängen in einem System aus bis zu drei Linsen experimentieren und untersuchen, wie Varifokal- und Zoomobjektive arbeiten.</translation>
    </message>
    <message>
        <source>Ray tracing</source>
        <translation>Strahlengang</translation>
    </message>
    <message>
        <source>In the ray tracing section you can vary the position and focal length of a set of three lenses in order to investigate the effect on imaging . You can also remove lenses to investigate a one or two lens system.</source>
        <translation>Im Teil Strahlengang kannst du Position und Brennweite von drei Linsen verändern und die Wirkung auf das Bild untersuchen. Nimm Linsen heraus, um Systeme aus einer oder zwei Linsen zu untersuchen.</translation>
    </message>
    <message>
        <source>Varifocal lens</source>
        <translation>Varifokalobjektiv</translation>
    </message>
    <message>
        <source>The varifocal lens works by varying the position of the middle of three lenses. You can investigate the effect that the movement of the central lens has on the image position and magnification.</source>
        <translation>Beim Varifokalobjektiv wird die Position der mittleren von drei Linsen verändert. Du kannst untersuchen, wie sich das Verschieben der mittleren Linse auf Bildposition und Abbildungsmaßstab auswirkt.</translation>
    </message>
    <message>
        <source>Zoom lens</source>
        <translation>Zoomobjektiv</translation>
    </message>
    <message>
        <source>The zoom lens also works by varying the position of the central lens. However, the third lens moves to compensate and to maintain a constant distance between the object and the image. Investigate how the image</source>
        <translation>Auch beim Zoomobjektiv wird die Position der mittleren Linse verändert. Die dritte Linse bewegt sich jedoch zum Ausgleich mit, damit der Abstand zwischen Gegenstand und Bild gleich bleibt.</translation>
    </message>
    <message>
        <source>magnification and the position of lens three changes as lens 2 is moved, while the object to image distance is kept constant.</source>
        <translation>Untersuche, wie sich der Abbildungsmaßstab und die Position von Linse 3 ändern, wenn Linse 2 verschoben wird und der Abstand zwischen Gegenstand und Bild konstant bleibt.</translation>
    </message>
    <message>
        <source>You are currently on the Introduction page. To move to any of the other sections of the program simply click on the appropriate tab.</source>
        <translation>Du bist gerade auf der Seite Einführung. Um zu einem anderen Teil des Programms zu wechseln, klicke einfach auf die passende Registerkarte.</translation>
    </message>
</context>
<context>
    <name>LensPanel</name>
    <message>
        <source>Focal length =</source>
        <translation>Brennweite =</translation>
    </message>
    <message>
        <source>Position =</source>
        <translation>Position =</translation>
    </message>
    <message>
        <source>Lens %1 in ?</source>
        <translation>Mit Linse %1</translation>
    </message>
    <message>
        <source>Lens %1 in the system</source>
        <translation>Linse %1 im System</translation>
    </message>
    <message>
        <source>Lens %1 focal length</source>
        <translation>Brennweite von Linse %1</translation>
    </message>
    <message>
        <source>Lens %1 position</source>
        <translation>Position von Linse %1</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>The link asks for a language the program does not have.</source>
        <translation>Der Link verlangt eine Sprache, die das Programm nicht hat.</translation>
    </message>
    <message>
        <source>The link names a page the program does not have: the Introduction is shown.</source>
        <translation>Der Link nennt eine Seite, die das Programm nicht hat: Die Einführung wird gezeigt.</translation>
    </message>
    <message>
        <source>The link&apos;s lens settings cannot all be used: the lenses keep their start settings.</source>
        <translation>Die Linseneinstellungen des Links sind nicht alle verwendbar: Die Linsen behalten ihre Starteinstellungen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zoom lens activity</source>
        <translation>Lernprogramm Zoomobjektiv</translation>
    </message>
    <message>
        <source>&amp;Introduction</source>
        <translation>&amp;Einführung</translation>
    </message>
    <message>
        <source>&amp;Ray tracing</source>
        <translation>St&amp;rahlengang</translation>
    </message>
    <message>
        <source>&amp;Varifocal lens</source>
        <translation>&amp;Varifokalobjektiv</translation>
    </message>
    <message>
        <source>&amp;Zoom lens</source>
        <translation>&amp;Zoomobjektiv</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Optische Bank</translation>
    </message>
    <message>
        <source>Bench scale in millimetres</source>
        <translation>Skala der optischen Bank in Millimetern</translation>
    </message>
    <message>
        <source>Final image</source>
        <translation>Endbild</translation>
    </message>
    <message>
        <source>Lenses may be moved by dragging. For fine control use the buttons provided. The lens focal lengths can be altered using the buttons provided or by typing in values.</source>
        <translation>Die Linsen lassen sich mit der Maus verschieben. Zur Feineinstellung nutze die Pfeilknöpfe. Die Brennweiten kannst du mit den Pfeilknöpfen ändern oder als Zahl eintippen.</translation>
    </message>
    <message>
        <source>Click to change the vertical range</source>
        <translation>Klicken, um den Bereich der y-Achse zu ändern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <source>Rescale &amp;top graph</source>
        <translation>&amp;Oberes Diagramm skalieren</translation>
    </message>
    <message>
        <source>Rescale &amp;middle graph</source>
        <translation>&amp;Mittleres Diagramm skalieren</translation>
    </message>
    <message>
        <source>Rescale &amp;bottom graph</source>
        <translation>&amp;Unteres Diagramm skalieren</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ray tracing and zoom lens simulation

An interactive optical bench for learning how lenses form images and how varifocal and zoom lenses work.

Licensed under the MIT licence.</source>
        <translation>Simulation von Strahlengängen und Zoomobjektiven

Eine interaktive optische Bank, an der man lernt, wie Linsen Bilder erzeugen und wie Varifokal- und Zoomobjektive funktionieren.

Lizenziert unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Top graph</source>
        <translation>Oberes Diagramm</translation>
    </message>
    <message>
        <source>Middle graph</source>
        <translation>Mittleres Diagramm</translation>
    </message>
    <message>
        <source>Bottom graph</source>
        <translation>Unteres Diagramm</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <translation>An Fenster &amp;anpassen</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Copy &amp;link</source>
        <translation>&amp;Link kopieren</translation>
    </message>
    <message>
        <source>An interactive optical bench: trace rays through up to three lenses, then build a varifocal lens and a zoom lens and plot how they behave.</source>
        <translation>Eine interaktive optische Bank: Verfolge Strahlen durch bis zu drei Linsen, baue dann ein Varifokalobjektiv und ein Zoomobjektiv und trage auf, wie sie sich verhalten.</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Maximum y value:</source>
        <translation>Größter y-Wert:</translation>
    </message>
    <message>
        <source>Minimum y value:</source>
        <translation>Kleinster y-Wert:</translation>
    </message>
    <message>
        <source>Maximum y value</source>
        <translation>Größter y-Wert</translation>
    </message>
    <message>
        <source>Minimum y value</source>
        <translation>Kleinster y-Wert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid numbers entered!</source>
        <translation>Ungültige Zahlen eingegeben!</translation>
    </message>
    <message>
        <source>The maximum must be greater than the minimum!</source>
        <translation>Das Maximum muss größer als das Minimum sein!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>To make the computer print graphs of image position and magnification versus the position of lens 2, press the &quot;Start&quot; button and vary the position of lens 2 using the buttons.</source>
        <translation>Damit der Computer Bildposition und Abbildungsmaßstab über der Position von Linse 2 aufträgt, klicke auf „Start“ und verschiebe Linse 2 mit den Pfeilknöpfen.</translation>
    </message>
    <message>
        <source>In a zoom lens system, you vary the position of lens 2. Lens 3 moves to compensate and bring the image back to its original position.</source>
        <translation>Beim Zoomobjektiv verschiebst du Linse 2. Linse 3 bewegt sich zum Ausgleich mit und bringt das Bild an seine ursprüngliche Position zurück.</translation>
    </message>
    <message>
        <source>You should first set the positions and focal lengths of the lens system to your required values, pay particular attention to the position of the image at these initial values.</source>
        <translation>Stelle zuerst Positionen und Brennweiten des Linsensystems auf die gewünschten Werte ein. Achte dabei besonders darauf, wo das Bild bei diesen Anfangswerten liegt.</translation>
    </message>
    <message>
        <source>In a varifocal lens only the position of lens 2 can be varied. </source>
        <translation>Bei einem Varifokalobjektiv lässt sich nur Linse 2 verschieben. </translation>
    </message>
    <message>
        <source>Firstly, set the positions and focal lengths of the lens system to your required values. Having done this you should vary the position of lens 2 from near lens 1 to near lens 3. </source>
        <translation>Stelle zuerst Positionen und Brennweiten der Linsen wie gewünscht ein. Verschiebe dann Linse 2 aus der Nähe von Linse 1 bis kurz vor Linse 3. </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start the zoom experiment</source>
        <translation>Start: Versuch zum Zoomobjektiv</translation>
    </message>
    <message>
        <source>Start the varifocal experiment</source>
        <translation>Start: Versuch zum Varifokalobjektiv</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ray tracing and zoom lens simulation</source>
        <translation>Simulation von Strahlengängen und Zoomobjektiven</translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>Really change your lens system? Your data is about to be lost for ever!</source>
        <translation>Linsensystem wirklich ändern? Deine Messwerte gehen dann für immer verloren!</translation>
    </message>
    <message>
        <source>Cannot move lens 2 to make the final image appear in the required position.<byte value="xd"/> It may be that the lens system chosen is ineffective as a zoom lens.<byte value="xd"/> Do you wish to continue with this system?<byte value="xd"/></source>
        <translation>Bei dieser Position von Linse 2 lässt sich das Endbild nicht an die geforderte Position bringen.<byte value="xd"/> Vielleicht eignet sich das gewählte Linsensystem nicht als Zoomobjektiv.<byte value="xd"/> Möchtest du mit diesem System weitermachen?<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the help</source>
        <translation>Hilfe drucken</translation>
    </message>
</context>
<context>
    <name>platform::Modal</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>platform::Numbers</name>
    <message>
        <source>.</source>
        <comment>decimal separator in the status line and the required image position</comment>
        <translation>,</translation>
    </message>
</context>
</TS>
