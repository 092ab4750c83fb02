<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BenchController</name>
    <message>
        <source>Final image not real.</source>
        <translation>Imagen final no real.</translation>
    </message>
    <message>
        <source>Upright image at %1 mm with magnification %2</source>
        <translation>Imagen derecha a %1 mm con aumento %2</translation>
    </message>
    <message>
        <source>Inverted image at %1 mm with magnification %2</source>
        <translation>Imagen invertida a %1 mm con aumento %2</translation>
    </message>
</context>
<context>
    <name>BenchView</name>
    <message>
        <source>Optic axis</source>
        <translation>Eje óptico</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Required image position = </source>
        <translation>Posición requerida de la imagen = </translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>Image Mag. (M) vs. Position of lens 2 (P2)</source>
        <translation>Aumento (M) frente a la posición de L2 (P2)</translation>
    </message>
    <message>
        <source>Image position (PI) vs. Position of lens 2 (P2)</source>
        <translation>Posición de la imagen (PI) frente a la de L2 (P2)</translation>
    </message>
    <message>
        <source>Position of lens 3 (P3) vs. Position of lens 2 (P2)</source>
        <translation>Posición de L3 (P3) frente a la de L2 (P2)</translation>
    </message>
    <message>
        <source>Cannot do these experiments with a lens missing!!</source>
        <translation>¡¡No se pueden hacer estos experimentos si falta una lente!!</translation>
    </message>
    <message>
        <source>Cannot do these experiments while the final image is not real!!</source>
        <translation>¡¡No se pueden hacer estos experimentos mientras la imagen final no sea real!!</translation>
    </message>
    <message>
        <source>Cannot do these experiments without room for lens 2 to move in 25 mm steps!!</source>
        <translation>¡¡No se pueden hacer estos experimentos si la lente 2 no tiene sitio para moverse en pasos de 25 mm!!</translation>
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
        <translation>Posición de L2, P2 (mm)</translation>
    </message>
    <message>
        <source>Image magnification, M</source>
        <translation>Aumento, M</translation>
    </message>
    <message>
        <source>Image position, PI (mm)</source>
        <translation>Posición de la imagen, PI (mm)</translation>
    </message>
    <message>
        <source>Position of lens 3, P3 (mm)</source>
        <translation>Posición de L3, P3 (mm)</translation>
    </message>
</context>
<context>
    <name>IntroductionPage</name>
    <message>
        <source>This program has been designed to allow you to familiarise yourself with how a zoom lens works. The program is broken down into four parts each accessible via the tabs at the top of this panel.</source>
        <translation>Este programa está pensado para que te familiarices con el funcionamiento de un objetivo zoom. Consta de cuatro partes, a las que se accede con las pestañas de la parte superior de este panel.</translation>
    </message>
    <message>
        <source>The three interactive sections of this program allow you to experiment with ray tracing in a system of up to three lenses, and to investigate the operation of varifocal and zoom lens systems.</source>
        <translation>Las tres secciones interactivas del programa te permiten experimentar con el trazado de rayos en un sistema de hasta tres lentes e investigar cómo funcionan los objetivos varifocales y zoom.</translation>
    </message>
    <message>
        <source>Ray tracing</source>
        <translation>Trazado de rayos</translation>
    </message>
    <message>
        <source>In the ray tracing section you can vary the position and focal length of a set of three lenses in order to investigate the effect on imaging . You can also remove lenses to investigate a one or two lens system.</source>
        <translation>En la sección de trazado de rayos puedes variar la posición y la distancia focal de tres lentes para investigar su efecto sobre la imagen. También puedes quitar lentes para investigar un sistema de una o dos lentes.</translation>
    </message>
    <message>
        <source>Varifocal lens</source>
        <translation>Objetivo varifocal</translation>
    </message>
    <message>
        <source>The varifocal lens works by varying the position of the middle of three lenses. You can investigate the effect that the movement of the central lens has on the image position and magnification.</source>
        <translation>El objetivo varifocal funciona variando la posición de la lente central de las tres. Puedes investigar qué efecto tiene el movimiento de la lente central sobre la posición de la imagen y el aumento.</translation>
    </message>
    <message>
        <source>Zoom lens</source>
        <translation>Objetivo zoom</translation>
    </message>
    <message>
        <source>The zoom lens also works by varying the position of the central lens. However, the third lens moves to compensate and to maintain a constant distance between the object and the image. Investigate how the image</source>
        <translation>El objetivo zoom también funciona variando la posición de la lente central. Sin embargo, la tercera lente se mueve para compensar y mantener constante la distancia entre el objeto y la imagen.</translation>
    </message>
    <message>
        <source>magnification and the position of lens three changes as lens 2 is moved, while the object to image distance is kept constant.</source>
        <translation>Investiga cómo cambian el aumento y la posición de la lente 3 al mover la lente 2, mientras la distancia entre el objeto y la imagen se mantiene constante.</translation>
    </message>
    <message>
        <source>You are currently on the Introduction page. To move to any of the other sections of the program simply click on the appropriate tab.</source>
        <translation>Ahora estás en la página Introducción. Para pasar a cualquier otra sección del programa, basta con hacer clic en la pestaña correspondiente.</translation>
    </message>
</context>
<context>
    <name>LensPanel</name>
    <message>
        <source>Focal length =</source>
        <translation>Dist. focal =</translation>
    </message>
    <message>
        <source>Position =</source>
        <translation>Posición =</translation>
    </message>
    <message>
        <source>Lens %1 in ?</source>
        <translation>¿Con L%1?</translation>
    </message>
    <message>
        <source>Lens %1 in the system</source>
        <translation>Lente %1 en el sistema</translation>
    </message>
    <message>
        <source>Lens %1 focal length</source>
        <translation>Distancia focal de la lente %1</translation>
    </message>
    <message>
        <source>Lens %1 position</source>
        <translation>Posición de la lente %1</translation>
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
        <translation>El enlace pide un idioma que el programa no tiene.</translation>
    </message>
    <message>
        <source>The link names a page the program does not have: the Introduction is shown.</source>
        <translation>El enlace nombra una página que el programa no tiene: se muestra la introducción.</translation>
    </message>
    <message>
        <source>The link&apos;s lens settings cannot all be used: the lenses keep their start settings.</source>
        <translation>Los ajustes de las lentes del enlace no se pueden usar todos: las lentes conservan sus ajustes iniciales.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zoom lens activity</source>
        <translation>Actividad: objetivo zoom</translation>
    </message>
    <message>
        <source>&amp;Introduction</source>
        <translation>&amp;Introducción</translation>
    </message>
    <message>
        <source>&amp;Ray tracing</source>
        <translation>&amp;Trazado de rayos</translation>
    </message>
    <message>
        <source>&amp;Varifocal lens</source>
        <translation>Objetivo &amp;varifocal</translation>
    </message>
    <message>
        <source>&amp;Zoom lens</source>
        <translation>Objetivo &amp;zoom</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Banco óptico</translation>
    </message>
    <message>
        <source>Bench scale in millimetres</source>
        <translation>Escala del banco en milímetros</translation>
    </message>
    <message>
        <source>Final image</source>
        <translation>Imagen final</translation>
    </message>
    <message>
        <source>Lenses may be moved by dragging. For fine control use the buttons provided. The lens focal lengths can be altered using the buttons provided or by typing in values.</source>
        <translation>Las lentes se pueden mover arrastrándolas. Para un ajuste fino, usa los botones. Las distancias focales se cambian con los botones o escribiendo los valores.</translation>
    </message>
    <message>
        <source>Click to change the vertical range</source>
        <translation>Haz clic para cambiar la escala vertical</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>Rescale &amp;top graph</source>
        <translation>Cambiar la escala de la gráfica &amp;superior</translation>
    </message>
    <message>
        <source>Rescale &amp;middle graph</source>
        <translation>Cambiar la escala de la gráfica &amp;central</translation>
    </message>
    <message>
        <source>Rescale &amp;bottom graph</source>
        <translation>Cambiar la escala de la gráfica &amp;inferior</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>Ve&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Ray tracing and zoom lens simulation

An interactive optical bench for learning how lenses form images and how varifocal and zoom lenses work.

Licensed under the MIT licence.</source>
        <translation>Simulación de trazado de rayos y objetivo zoom

Un banco óptico interactivo para aprender cómo forman imágenes las lentes y cómo funcionan los objetivos varifocales y zoom.

Distribuido bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Top graph</source>
        <translation>Gráfica superior</translation>
    </message>
    <message>
        <source>Middle graph</source>
        <translation>Gráfica central</translation>
    </message>
    <message>
        <source>Bottom graph</source>
        <translation>Gráfica inferior</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Copy &amp;link</source>
        <translation>Copiar &amp;enlace</translation>
    </message>
    <message>
        <source>An interactive optical bench: trace rays through up to three lenses, then build a varifocal lens and a zoom lens and plot how they behave.</source>
        <translation>Un banco óptico interactivo: sigue los rayos a través de hasta tres lentes, luego construye un objetivo varifocal y un objetivo zoom y representa cómo se comportan.</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Maximum y value:</source>
        <translation>Máximo de y:</translation>
    </message>
    <message>
        <source>Minimum y value:</source>
        <translation>Mínimo de y:</translation>
    </message>
    <message>
        <source>Maximum y value</source>
        <translation>Valor máximo de y</translation>
    </message>
    <message>
        <source>Minimum y value</source>
        <translation>Valor mínimo de y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid numbers entered!</source>
        <translation>¡Los números introducidos no son válidos!</translation>
    </message>
    <message>
        <source>The maximum must be greater than the minimum!</source>
        <translation>¡El máximo debe ser mayor que el mínimo!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>To make the computer print graphs of image position and magnification versus the position of lens 2, press the &quot;Start&quot; button and vary the position of lens 2 using the buttons.</source>
        <translation>Para que el ordenador dibuje la posición de la imagen y el aumento frente a la posición de la lente 2, pulsa «Iniciar» y varía la posición de la lente 2 con los botones.</translation>
    </message>
    <message>
        <source>In a zoom lens system, you vary the position of lens 2. Lens 3 moves to compensate and bring the image back to its original position.</source>
        <translation>En un objetivo zoom se varía la posición de la lente 2. La lente 3 se mueve para compensar y devolver la imagen a su posición original.</translation>
    </message>
    <message>
        <source>You should first set the positions and focal lengths of the lens system to your required values, pay particular attention to the position of the image at these initial values.</source>
        <translation>Primero ajusta las posiciones y las distancias focales del sistema de lentes a los valores que quieras, fijándote bien en la posición de la imagen con estos valores iniciales.</translation>
    </message>
    <message>
        <source>In a varifocal lens only the position of lens 2 can be varied. </source>
        <translation>En un objetivo varifocal solo se puede variar la posición de la lente 2. </translation>
    </message>
    <message>
        <source>Firstly, set the positions and focal lengths of the lens system to your required values. Having done this you should vary the position of lens 2 from near lens 1 to near lens 3. </source>
        <translation>Primero, ajusta las posiciones y las distancias focales de las lentes a los valores que quieras. Después, mueve la lente 2 desde cerca de la lente 1 hasta cerca de la lente 3. </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Ini&amp;ciar</translation>
    </message>
    <message>
        <source>Start the zoom experiment</source>
        <translation>Iniciar el experimento del objetivo zoom</translation>
    </message>
    <message>
        <source>Start the varifocal experiment</source>
        <translation>Iniciar el experimento del objetivo varifocal</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ray tracing and zoom lens simulation</source>
        <translation>Simulación de trazado de rayos y objetivo zoom</translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>Really change your lens system? Your data is about to be lost for ever!</source>
        <translation>¿Seguro que quieres cambiar el sistema de lentes? ¡Tus datos se perderán para siempre!</translation>
    </message>
    <message>
        <source>Cannot move lens 2 to make the final image appear in the required position.<byte value="xd"/> It may be that the lens system chosen is ineffective as a zoom lens.<byte value="xd"/> Do you wish to continue with this system?<byte value="xd"/></source>
        <translation>Con la lente 2 en esta posición no se puede llevar la imagen final a la posición requerida.<byte value="xd"/> Puede que el sistema de lentes elegido no sirva como objetivo zoom.<byte value="xd"/> ¿Quieres continuar con este sistema?<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the help</source>
        <translation>Imprimir la ayuda</translation>
    </message>
</context>
<context>
    <name>platform::Modal</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
