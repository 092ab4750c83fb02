<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BenchController</name>
    <message>
        <source>Final image not real.</source>
        <translation>Image finale non réelle.</translation>
    </message>
    <message>
        <source>Upright image at %1 mm with magnification %2</source>
        <translation>Image droite à %1 mm, grandissement %2</translation>
    </message>
    <message>
        <source>Inverted image at %1 mm with magnification %2</source>
        <translation>Image renversée à %1 mm, grandissement %2</translation>
    </message>
</context>
<context>
    <name>BenchView</name>
    <message>
        <source>Optic axis</source>
        <translation>Axe optique</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Required image position = </source>
        <translation>Position requise de l&apos;image = </translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>Image Mag. (M) vs. Position of lens 2 (P2)</source>
        <translation>Grandissement (M) en fonction de P2</translation>
    </message>
    <message>
        <source>Image position (PI) vs. Position of lens 2 (P2)</source>
        <translation>Position de l&apos;image (PI) en fonction de P2</translation>
    </message>
    <message>
        <source>Position of lens 3 (P3) vs. Position of lens 2 (P2)</source>
        <translation>Position de L3 (P3) en fonction de P2</translation>
    </message>
    <message>
        <source>Cannot do these experiments with a lens missing!!</source>
        <translation>Impossible de réaliser ces expériences s&apos;il manque une lentille&#xa0;!!</translation>
    </message>
    <message>
        <source>Cannot do these experiments while the final image is not real!!</source>
        <translation>Impossible de réaliser ces expériences tant que l&apos;image finale n&apos;est pas réelle&#xa0;!!</translation>
    </message>
    <message>
        <source>Cannot do these experiments without room for lens 2 to move in 25 mm steps!!</source>
        <translation>Impossible de réaliser ces expériences si la lentille 2 n&apos;a pas la place de se déplacer par pas de 25 mm&#xa0;!!</translation>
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
        <translation>Position de L2, P2 (mm)</translation>
    </message>
    <message>
        <source>Image magnification, M</source>
        <translation>Grandissement, M</translation>
    </message>
    <message>
        <source>Image position, PI (mm)</source>
        <translation>Position de l&apos;image, PI (mm)</translation>
    </message>
    <message>
        <source>Position of lens 3, P3 (mm)</source>
        <translation>Position de L3, P3 (mm)</translation>
    </message>
</context>
<context>
    <name>IntroductionPage</name>
    <message>
        <source>This program has been designed to allow you to familiarise yourself with how a zoom lens works. The program is broken down into four parts each accessible via the tabs at the top of this panel.</source>
        <translation>Ce programme a été conçu pour vous familiariser avec le fonctionnement d&apos;un objectif zoom. Il se compose de quatre parties, accessibles par les onglets en haut de ce panneau.</translation>
    </message>
    <message>
        <source>The three interactive sections of this program allow you to experiment with ray tracing in a system of up to three lenses, and to investigate the operation of varifocal and zoom lens systems.</source>
        <translation>Les trois parties interactives de ce programme vous permettent d&apos;expérimenter le tracé de rayons dans un système de trois lentilles au plus, et d&apos;étudier le fonctionnement des objectifs varifocaux et zoom.</translation>
    </message>
    <message>
        <source>Ray tracing</source>
        <translation>Tracé de rayons</translation>
    </message>
    <message>
        <source>In the ray tracing section you can vary the position and focal length of a set of three lenses in order to investigate the effect on imaging . You can also remove lenses to investigate a one or two lens system.</source>
        <translation>Dans la partie Tracé de rayons, vous pouvez modifier la position et la distance focale de trois lentilles pour étudier leur effet sur l&apos;image. Vous pouvez aussi en retirer pour étudier un système à une ou deux lentilles.</translation>
    </message>
    <message>
        <source>Varifocal lens</source>
        <translation>Objectif varifocal</translation>
    </message>
    <message>
        <source>The varifocal lens works by varying the position of the middle of three lenses. You can investigate the effect that the movement of the central lens has on the image position and magnification.</source>
        <translation>L&apos;objectif varifocal fonctionne en faisant varier la position de la lentille du milieu parmi trois. Vous pouvez étudier l&apos;effet du déplacement de la lentille du milieu sur la position de l&apos;image et le grandissement.</translation>
    </message>
    <message>
        <source>Zoom lens</source>
        <translation>Objectif zoom</translation>
    </message>
    <message>
        <source>The zoom lens also works by varying the position of the central lens. However, the third lens moves to compensate and to maintain a constant distance between the object and the image. Investigate how the image</source>
        <translation>L&apos;objectif zoom fonctionne lui aussi en faisant varier la position de la lentille du milieu. Mais la troisième lentille se déplace pour compenser et garder constante la distance entre l&apos;objet et l&apos;image.</translation>
    </message>
    <message>
        <source>magnification and the position of lens three changes as lens 2 is moved, while the object to image distance is kept constant.</source>
        <translation>Étudiez comment le grandissement et la position de la lentille 3 varient quand on déplace la lentille 2, la distance entre l&apos;objet et l&apos;image restant constante.</translation>
    </message>
    <message>
        <source>You are currently on the Introduction page. To move to any of the other sections of the program simply click on the appropriate tab.</source>
        <translation>Vous êtes actuellement sur la page Introduction. Pour passer à une autre partie du programme, cliquez simplement sur l&apos;onglet correspondant.</translation>
    </message>
</context>
<context>
    <name>LensPanel</name>
    <message>
        <source>Focal length =</source>
        <translation>Focale =</translation>
    </message>
    <message>
        <source>Position =</source>
        <translation>Position =</translation>
    </message>
    <message>
        <source>Lens %1 in ?</source>
        <translation>Avec L%1&#xa0;?</translation>
    </message>
    <message>
        <source>Lens %1 in the system</source>
        <translation>Lentille %1 dans le système</translation>
    </message>
    <message>
        <source>Lens %1 focal length</source>
        <translation>Distance focale de la lentille %1</translation>
    </message>
    <message>
        <source>Lens %1 position</source>
        <translation>Position de la lentille %1</translation>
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
        <translation>Le lien demande une langue que le programme n&apos;a pas.</translation>
    </message>
    <message>
        <source>The link names a page the program does not have: the Introduction is shown.</source>
        <translation>Le lien nomme une page que le programme n&apos;a pas : l&apos;introduction est affichée.</translation>
    </message>
    <message>
        <source>The link&apos;s lens settings cannot all be used: the lenses keep their start settings.</source>
        <translation>Les réglages des lentilles du lien ne sont pas tous utilisables : les lentilles gardent leurs réglages de départ.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zoom lens activity</source>
        <translation>Activité&#xa0;: objectif zoom</translation>
    </message>
    <message>
        <source>&amp;Introduction</source>
        <translation>&amp;Introduction</translation>
    </message>
    <message>
        <source>&amp;Ray tracing</source>
        <translation>&amp;Tracé de rayons</translation>
    </message>
    <message>
        <source>&amp;Varifocal lens</source>
        <translation>Objectif &amp;varifocal</translation>
    </message>
    <message>
        <source>&amp;Zoom lens</source>
        <translation>Objectif &amp;zoom</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Banc optique</translation>
    </message>
    <message>
        <source>Bench scale in millimetres</source>
        <translation>Graduation du banc en millimètres</translation>
    </message>
    <message>
        <source>Final image</source>
        <translation>Image finale</translation>
    </message>
    <message>
        <source>Lenses may be moved by dragging. For fine control use the buttons provided. The lens focal lengths can be altered using the buttons provided or by typing in values.</source>
        <translation>Les lentilles se déplacent à la souris. Pour un réglage fin, utilisez les boutons prévus. Les distances focales se modifient avec ces boutons ou en tapant les valeurs.</translation>
    </message>
    <message>
        <source>Click to change the vertical range</source>
        <translation>Cliquez pour modifier l&apos;échelle verticale</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copier les données</translation>
    </message>
    <message>
        <source>Rescale &amp;top graph</source>
        <translation>Changer l&apos;échelle du graphique du &amp;haut</translation>
    </message>
    <message>
        <source>Rescale &amp;middle graph</source>
        <translation>Changer l&apos;échelle du graphique du &amp;milieu</translation>
    </message>
    <message>
        <source>Rescale &amp;bottom graph</source>
        <translation>Changer l&apos;échelle du graphique du &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ray tracing and zoom lens simulation

An interactive optical bench for learning how lenses form images and how varifocal and zoom lenses work.

Licensed under the MIT licence.</source>
        <translation>Simulation de tracé de rayons et d&apos;objectif zoom

Un banc optique interactif pour comprendre comment les lentilles forment des images et comment fonctionnent les objectifs varifocaux et zoom.

Distribué sous licence MIT.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>Top graph</source>
        <translation>Graphique du haut</translation>
    </message>
    <message>
        <source>Middle graph</source>
        <translation>Graphique du milieu</translation>
    </message>
    <message>
        <source>Bottom graph</source>
        <translation>Graphique du bas</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Copy &amp;link</source>
        <translation>Copier le &amp;lien</translation>
    </message>
    <message>
        <source>An interactive optical bench: trace rays through up to three lenses, then build a varifocal lens and a zoom lens and plot how they behave.</source>
        <translation>Un banc optique interactif&#xa0;: suivez les rayons à travers jusqu&apos;à trois lentilles, puis construisez un objectif varifocal et un objectif zoom et tracez leur comportement.</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Maximum y value:</source>
        <translation>Maximum de y&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum y value:</source>
        <translation>Minimum de y&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum y value</source>
        <translation>Valeur maximale de y</translation>
    </message>
    <message>
        <source>Minimum y value</source>
        <translation>Valeur minimale de y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid numbers entered!</source>
        <translation>Nombres saisis non valides&#xa0;!</translation>
    </message>
    <message>
        <source>The maximum must be greater than the minimum!</source>
        <translation>Le maximum doit être supérieur au minimum&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>To make the computer print graphs of image position and magnification versus the position of lens 2, press the &quot;Start&quot; button and vary the position of lens 2 using the buttons.</source>
        <translation>Pour que l&apos;ordinateur trace la position de l&apos;image et le grandissement en fonction de la position de la lentille 2, cliquez sur «&#xa0;Démarrer&#xa0;» puis déplacez la lentille 2 avec les boutons.</translation>
    </message>
    <message>
        <source>In a zoom lens system, you vary the position of lens 2. Lens 3 moves to compensate and bring the image back to its original position.</source>
        <translation>Dans un objectif zoom, vous faites varier la position de la lentille 2. La lentille 3 se déplace pour compenser et ramener l&apos;image à sa position initiale.</translation>
    </message>
    <message>
        <source>You should first set the positions and focal lengths of the lens system to your required values, pay particular attention to the position of the image at these initial values.</source>
        <translation>Réglez d&apos;abord les positions et les distances focales du système de lentilles aux valeurs souhaitées, en notant bien la position de l&apos;image pour ces valeurs initiales.</translation>
    </message>
    <message>
        <source>In a varifocal lens only the position of lens 2 can be varied. </source>
        <translation>Dans un objectif varifocal, seule la position de la lentille 2 peut varier. </translation>
    </message>
    <message>
        <source>Firstly, set the positions and focal lengths of the lens system to your required values. Having done this you should vary the position of lens 2 from near lens 1 to near lens 3. </source>
        <translation>Réglez d&apos;abord les positions et les distances focales des lentilles aux valeurs souhaitées. Déplacez ensuite la lentille 2 depuis le voisinage de la lentille 1 jusqu&apos;à celui de la lentille 3. </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Dé&amp;marrer</translation>
    </message>
    <message>
        <source>Start the zoom experiment</source>
        <translation>Démarrer l&apos;expérience de l&apos;objectif zoom</translation>
    </message>
    <message>
        <source>Start the varifocal experiment</source>
        <translation>Démarrer l&apos;expérience de l&apos;objectif varifocal</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ray tracing and zoom lens simulation</source>
        <translation>Simulation de tracé de rayons et d&apos;objectif zoom</translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>Really change your lens system? Your data is about to be lost for ever!</source>
        <translation>Vraiment changer de système de lentilles&#xa0;? Vos données seront définitivement perdues&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot move lens 2 to make the final image appear in the required position.<byte value="xd"/> It may be that the lens system chosen is ineffective as a zoom lens.<byte value="xd"/> Do you wish to continue with this system?<byte value="xd"/></source>
        <translation>Avec la lentille 2 à cette position, impossible d&apos;amener l&apos;image finale à la position requise.<byte value="xd"/> Le système de lentilles choisi ne convient peut-être pas comme objectif zoom.<byte value="xd"/> Voulez-vous continuer avec ce système&#xa0;?<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the help</source>
        <translation>Imprimer l&apos;aide</translation>
    </message>
</context>
<context>
    <name>platform::Modal</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
