<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Booklet</name>
    <message>
        <source>Généralités</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Alimentation linéaire</source>
        <translation>Linear power supply</translation>
    </message>
    <message>
        <source>Alimentation à découpage</source>
        <translation>Switch-mode power supply</translation>
    </message>
    <message>
        <source>Etude comparative</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Transformateur pour alimentation linéaire</source>
        <translation>Transformer for a linear power supply</translation>
    </message>
    <message>
        <source>Transformateur pour alimentation à découpage</source>
        <translation>Transformer for a switch-mode power supply</translation>
    </message>
    <message>
        <source>Redresseurs</source>
        <translation>Rectifiers</translation>
    </message>
    <message>
        <source>Condensateur de filtrage</source>
        <translation>Smoothing capacitor</translation>
    </message>
    <message>
        <source>Filtre L - C</source>
        <translation>L - C filter</translation>
    </message>
    <message>
        <source>Dissipateur</source>
        <translation>Heat sink</translation>
    </message>
    <message>
        <source>Cours complet</source>
        <translation>Complete course</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Affiche la version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>SUJET</source>
        <translation>TOPIC</translation>
    </message>
    <message>
        <source>Écrit le livret de cours du sujet, sans ouvrir de fenêtre (« all » : tout le programme).</source>
        <translation>Writes the course booklet of the topic without opening a window (&quot;all&quot;: the whole program).</translation>
    </message>
    <message>
        <source>FICHIER.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>Le fichier PDF où écrire le livret.</source>
        <translation>The PDF file to write the booklet to.</translation>
    </message>
    <message>
        <source>La langue du programme (sans cette option : celle du système).</source>
        <translation>The program&apos;s language (without this option: the system&apos;s).</translation>
    </message>
    <message>
        <source>Option inconnue : %1.</source>
        <translation>Unknown option: %1.</translation>
    </message>
    <message>
        <source>Une option attend une valeur : %1.</source>
        <translation>An option expects a value: %1.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 ».</source>
        <translation>Unexpected argument: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--output ne s&apos;emploie qu&apos;avec --booklet SUJET.</source>
        <translation>--output is only used with --booklet TOPIC.</translation>
    </message>
    <message>
        <source>Sujet inconnu : « %1 ». Les sujets : %2.</source>
        <translation>Unknown topic: &quot;%1&quot;. The topics: %2.</translation>
    </message>
    <message>
        <source>Il manque le fichier à écrire : --output FICHIER.pdf.</source>
        <translation>The file to write is missing: --output FILE.pdf.</translation>
    </message>
    <message>
        <source>Le livret s&apos;écrit en PDF : le fichier « %1 » doit finir par .pdf.</source>
        <translation>The booklet is written as PDF: the file &quot;%1&quot; must end in .pdf.</translation>
    </message>
    <message>
        <source>Utilisation : volterna [options]
Volterna enseigne la conception des alimentations électriques. Sans option, le programme s&apos;ouvre.

Options :
</source>
        <translation>Usage: volterna [options]
Volterna teaches the design of power supplies. Without an option, the program opens.

Options:
</translation>
    </message>
    <message>
        <source>
Sujets du livret :
</source>
        <translation>
Booklet topics:
</translation>
    </message>
    <message>
        <source>
Exemple : volterna --booklet condensateur --output condensateur.pdf

Code de sortie : 0 fait ; 1 le fichier n&apos;a pas pu être écrit ; 2 ligne de commande erronée ; 3 des pages manquent au livret.
</source>
        <translation>
Example: volterna --booklet condensateur --output capacitor.pdf

Exit status: 0 done; 1 the file could not be written; 2 wrong command line; 3 pages are missing from the booklet.
</translation>
    </message>
    <message>
        <source>volterna : %1
Voir volterna --help.
</source>
        <translation>volterna: %1
See volterna --help.
</translation>
    </message>
    <message>
        <source>volterna : %1
</source>
        <translation>volterna: %1
</translation>
    </message>
    <message>
        <source>volterna : le livret est incomplet :
  %1
</source>
        <translation>volterna: the booklet is incomplete:
  %1
</translation>
    </message>
    <message>
        <source>Livret « %1 » écrit dans %2.
</source>
        <translation>Booklet &quot;%1&quot; written to %2.
</translation>
    </message>
</context>
<context>
    <name>Condo</name>
    <message>
        <source>Normes</source>
        <translation>Standards</translation>
    </message>
    <message>
        <source>Valeurs normalisées</source>
        <translation>Standard values</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcul de la capacité d&apos;un condesateur de filtrage</source>
        <translation>Calculate the capacitance of a smoothing capacitor</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation>Regulated linear power supply  5V - 1A</translation>
    </message>
    <message>
        <source>Condensateurs industriels</source>
        <translation>Industrial capacitors</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Oscillogramme de Vr</source>
        <translation>Waveform of Vr</translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Redresseur monophasé simple alternance</source>
        <translation>Single-phase half-wave rectifier</translation>
    </message>
    <message>
        <source>Condensateur</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>Redresseur monophasé double alternance</source>
        <translation>Single-phase full-wave rectifier</translation>
    </message>
    <message>
        <source>Calcul d&apos;un condensateur de filtrage</source>
        <translation>Calculating a smoothing capacitor</translation>
    </message>
    <message>
        <source>Valeur maximale de la tension                                 aux bornes du condensateur                            Vr(max)    (2 à 600V):</source>
        <translation>Maximum voltage
across the capacitor
Vr(max)    (2 to 600V):</translation>
    </message>
    <message>
        <source>Valeur minimale de la tension                                   aux bornes du condensateur                             Vr(min)    (%1 à%2V):</source>
        <translation>Minimum voltage
across the capacitor
Vr(min)    (%1 to %2V):</translation>
    </message>
    <message>
        <source>Valeur moyenne du courant dans la charge            iR(moy)    (0.01 à 10A):</source>
        <translation>Average load current
iR(avg)    (0.01 to 10A):</translation>
    </message>
    <message>
        <source>Résultats des calculs du condensateur de filtrage</source>
        <translation>Results of the smoothing capacitor calculation</translation>
    </message>
    <message>
        <source>     Type de montage: %1.</source>
        <translation>     Type of circuit: %1.</translation>
    </message>
    <message>
        <source>     Valeur maximale de la tension aux bornes du condensateur:	Vr(max) = %1 V</source>
        <translation>     Maximum voltage across the capacitor:				Vr(max) = %1 V</translation>
    </message>
    <message>
        <source>     Valeur minimale de la tension aux bornes du condensateur:	Vr(min) = %1 V</source>
        <translation>     Minimum voltage across the capacitor:				Vr(min) = %1 V</translation>
    </message>
    <message>
        <source>     Valeur moyenne du courant dans la charge:			iR(moy) = %1 A</source>
        <translation>     Average load current:						iR(avg) = %1 A</translation>
    </message>
    <message>
        <source>     Valeur moyenne de la tension aux bornes du condensateur:	Vr(moy)= %1 V</source>
        <translation>     Average voltage across the capacitor:				Vr(avg)= %1 V</translation>
    </message>
    <message>
        <source>     Résistance équivalente de la charge:				R = %1 ohm(s)</source>
        <translation>     Equivalent load resistance:					R = %1 ohm(s)</translation>
    </message>
    <message>
        <source>     Temps de décharge du condensateur:				td= %1 ms</source>
        <translation>     Capacitor discharge time:					td= %1 ms</translation>
    </message>
    <message>
        <source>     Valeur de la capacité du condensateur:			%1 µF</source>
        <translation>     Capacitance of the capacitor:					%1 µF</translation>
    </message>
    <message>
        <source>Choix d&apos;un condensateur de filtrage</source>
        <translation>Choosing a smoothing capacitor</translation>
    </message>
    <message>
        <source>Réseau</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation>230V / 50Hz</translation>
    </message>
    <message>
        <source>On néglige la chute de tension dans le redresseur.</source>
        <translation>The voltage drop in the rectifier is neglected.</translation>
    </message>
    <message>
        <source>A  t = 0, la tension aux bornes du condensateur  C  est   Vr(max) = Vt(crête).</source>
        <translation>At  t = 0, the voltage across the capacitor  C  is   Vr(max) = Vt(peak).</translation>
    </message>
    <message>
        <source>A  t = td, la tension aux bornes du condensateur  C  est   Vr(min) = Vt(crête) × sin(w × (td-5 ms)),  avec  w = 100 × π  rd/s.</source>
        <translation>At  t = td, the voltage across the capacitor  C  is   Vr(min) = Vt(peak) × sin(w × (td-5 ms)),  with  w = 100 × π  rad/s.</translation>
    </message>
    <message>
        <source>		(1)	td = ( Arc sin ( Vr(min) / Vt(crête) ) ) / w    + 5 ms .</source>
        <translation>		(1)	td = ( arcsin ( Vr(min) / Vt(peak) ) ) / w    + 5 ms .</translation>
    </message>
    <message>
        <source>Entre les points  E  et  F,  le condensateur se décharge dans la charge :  Vr  décroît selon une exponentielle.</source>
        <translation>Between points  E  and  F,  the capacitor discharges into the load:  Vr  falls exponentially.</translation>
    </message>
    <message>
        <source>		(2)	Vr(min) = Vr(crête) × ( exp(- td / R × C) ) .</source>
        <translation>		(2)	Vr(min) = Vr(peak) × ( exp(- td / R × C) ) .</translation>
    </message>
    <message>
        <source>Vt(crête),  Vr(min)  et  iR(moy)  sont supposées connues (calculées par ailleurs ou fixées par le cahier des charges).</source>
        <translation>Vt(peak),  Vr(min)  and  iR(avg)  are assumed known (calculated elsewhere or set by the requirements).</translation>
    </message>
    <message>
        <source>Vr(moy) # ( Vr(max) + Vr(min) ) / 2     permet de calculer    R = Vr(moy) / iR(moy) .</source>
        <translation>Vr(avg) # ( Vr(max) + Vr(min) ) / 2     gives    R = Vr(avg) / iR(avg) .</translation>
    </message>
    <message>
        <source>	(3)	C = ( (Arc sin (Vr(min) / Vt(crête)) / w) + 5 ms )  /  ( Log(Vt(crête) / Vr(min))  ×  ((Vt(crête)+Vr(min))/2) / iR(moy) ).</source>
        <translation>	(3)	C = ( (arcsin (Vr(min) / Vt(peak)) / w) + 5 ms )  /  ( ln(Vt(peak) / Vr(min))  ×  ((Vt(peak)+Vr(min))/2) / iR(avg) ).</translation>
    </message>
    <message>
        <source>Choix d&apos;un condensateur de filtrage (valeurs normalisées)</source>
        <translation>Choosing a smoothing capacitor (standard values)</translation>
    </message>
    <message>
        <source>Le choix d&apos;un condensateur de filtrage se fait essentiellement en prenant en compte:</source>
        <translation>A smoothing capacitor is chosen mainly by taking into account:</translation>
    </message>
    <message>
        <source>- les valeurs normalisées des capacités de la série 6 valeurs par décade:</source>
        <translation>- the standard capacitance values of the E6 series (6 values per decade):</translation>
    </message>
    <message>
        <source>10, 15, 22, 33, 47, 68, (exemples: 6,8µF , 220µF, 4700µF...),</source>
        <translation>10, 15, 22, 33, 47, 68, (examples: 6.8µF , 220µF, 4700µF...),</translation>
    </message>
    <message>
        <source>- les tensions de service, dont les plus courantes sont:</source>
        <translation>- the working voltages, the most common being:</translation>
    </message>
    <message>
        <source>- la valeur efficace maximale du courant à la fréquence de fonctionnement,</source>
        <translation>- the maximum rms ripple current at the operating frequency,</translation>
    </message>
    <message>
        <source>- les caractéristiques techniques (courant de fuite, tolérance...),</source>
        <translation>- the technical characteristics (leakage current, tolerance...),</translation>
    </message>
    <message>
        <source>- les contraites d&apos;encombrement.</source>
        <translation>- the space available.</translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation>Requirements:</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation>Regulated linear power supply</translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation>Output voltage  Vs:  +5V  +/- 0.25V</translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation>Maximum output current  iS:  1A</translation>
    </message>
    <message>
        <source>réseau</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>Ici le condensateur  C  se décharge à courant constant, celui qu&apos;absorbe le régulateur;</source>
        <translation>Here the capacitor  C  discharges at a constant current, the one drawn by the regulator;</translation>
    </message>
    <message>
        <source>la méthode exposée précédemment donne néanmoins de bons résultats.</source>
        <translation>the method shown before still gives good results.</translation>
    </message>
    <message>
        <source>Connaissant  iS(moy) = iE(moy) = 1A,  Ve(min) = 9v,  Ve(max) = 11v,  on détermine  C  à l&apos;aide de la relation (3).</source>
        <translation>Knowing  iS(avg) = iE(avg) = 1A,  Ve(min) = 9V,  Ve(max) = 11V,  C  is found with relation (3).</translation>
    </message>
    <message>
        <source>Le calcul donne  C = 4011 µF. On choisit un condensateur  4700 µF / 16v.</source>
        <translation>The calculation gives  C = 4011 µF. A  4700 µF / 16V  capacitor is chosen.</translation>
    </message>
    <message>
        <source>6,3v , 10v , 16v , 25v , 35v , 40v , 63v , 100v , 250v , 400v , 630v ,</source>
        <translation>6.3V , 10V , 16V , 25V , 35V , 40V , 63V , 100V , 250V , 400V , 630V ,</translation>
    </message>
    <message>
        <source>Oscillogramme de la tension Vr aux bornes du condensateur</source>
        <translation>Waveform of the voltage Vr across the capacitor</translation>
    </message>
    <message>
        <source>Schéma du redresseur et de son condensateur de filtrage</source>
        <translation>Diagram of the rectifier and its smoothing capacitor</translation>
    </message>
</context>
<context>
    <name>Debut</name>
    <message>
        <source>Volterna
version 2.0
</source>
        <translation>Volterna
version 2.0
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Volterna</source>
        <translation>   Volterna</translation>
    </message>
    <message>
        <source>Alimentation linéaire du secteur 230 V aux 12 V régulés, et sa tension à chaque étape : secteur, secondaire, redressée, filtrée, régulée</source>
        <translation>Linear power supply from the 230 V mains to a regulated 12 V, and its voltage at each stage: mains, secondary, rectified, smoothed, regulated</translation>
    </message>
    <message>
        <source>Logo des Éditions Tarvelon</source>
        <translation>Logo of Tarvelon Editions</translation>
    </message>
</context>
<context>
    <name>Decoup</name>
    <message>
        <source>Structure avec transformateur en tête</source>
        <translation>Structure with the transformer at the input</translation>
    </message>
    <message>
        <source>Structure avec transformateur intermédiaire</source>
        <translation>Structure with an intermediate transformer</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Transformateur pour alimentation à découpage</source>
        <translation>Transformer for a switch-mode power supply</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>Convention utilisée pour les transformateurs</source>
        <translation>Convention used for transformers</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Alimentation à découpage de type Forward</source>
        <translation>Forward switch-mode power supply</translation>
    </message>
    <message>
        <source>Flyback...</source>
        <translation>Flyback...</translation>
    </message>
    <message>
        <source>Alimentation à découpage de type Flyback à démagnétisation complète</source>
        <translation>Flyback switch-mode power supply, complete demagnetisation</translation>
    </message>
    <message>
        <source>Alimentation à découpage de type Flyback à démagnétisation incomplète</source>
        <translation>Flyback switch-mode power supply, incomplete demagnetisation</translation>
    </message>
    <message>
        <source>Alimentation à découpage industrielle</source>
        <translation>Industrial switch-mode power supply</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Principe d&apos;une alimentation à découpage</source>
        <translation>Principle of a switch-mode power supply</translation>
    </message>
    <message>
        <source>La tension  E  est constante.</source>
        <translation>The voltage  E  is constant.</translation>
    </message>
    <message>
        <source>L&apos;élément magnétique fonctionne en inductance d&apos;accumulation d&apos;énergie.</source>
        <translation>The magnetic component works as an energy-storage inductor.</translation>
    </message>
    <message>
        <source>H  doit tenir la tension:   E + V × n1/n2.</source>
        <translation>H  must withstand the voltage:   E + V × n1/n2.</translation>
    </message>
    <message>
        <source>et peut être ajustée par le rapport cyclique  a                                             %1</source>
        <translation>and can be adjusted with the duty cycle  a
%1</translation>
    </message>
    <message>
        <source>Structure d&apos;une alimentation à découpage régulée en tension</source>
        <translation>Structure of a regulated switch-mode power supply</translation>
    </message>
    <message>
        <source>          Le transformateur assure l&apos;isolation galvanique. Il peut se situer: </source>
        <translation>          The transformer provides galvanic isolation. It can stand: </translation>
    </message>
    <message>
        <source>     - en tête de l&apos;alimentation ( sur le réseau 50 Hz ):</source>
        <translation>     - at the input of the supply ( on the 50 Hz mains ):</translation>
    </message>
    <message>
        <source>          réseau</source>
        <translation>          mains</translation>
    </message>
    <message>
        <source>                           Transformateur       Redresseur            Filtre              Hacheur                Filtre                 Charge</source>
        <translation>                             Transformer             Rectifier              Filter              Chopper                Filter                   Load</translation>
    </message>
    <message>
        <source>     - dans une partie intermédiaire, après un onduleur autonome:</source>
        <translation>     - in an intermediate stage, after a self-oscillating inverter:</translation>
    </message>
    <message>
        <source>                             Redresseur          Filtre         Onduleur      Transformateur       Redresseur         Filtre           Charge</source>
        <translation>                                Rectifier            Filter           Inverter          Transformer            Rectifier           Filter             Load</translation>
    </message>
    <message>
        <source>          Cette dernière solution est la plus utilisée, car elle réduit la taille du transformateur.</source>
        <translation>          This last solution is the most widely used, because it reduces the size of the transformer.</translation>
    </message>
    <message>
        <source>Convertisseur Flyback à démagnétisation complète</source>
        <translation>Flyback converter, complete demagnetisation</translation>
    </message>
    <message>
        <source>Convertisseur Flyback à démagnétisation incomplète</source>
        <translation>Flyback converter, incomplete demagnetisation</translation>
    </message>
    <message>
        <source>Convertisseur Forward</source>
        <translation>Forward converter</translation>
    </message>
    <message>
        <source>L&apos;énergie est emmagasinée durant la période de conduction du transistor  H ( de  0  à  aT ), puis restituée par le secondaire à partir de l&apos;instant   aT.</source>
        <translation>Energy is stored while the transistor  H  conducts ( from  0  to  aT ), then delivered by the secondary from the instant   aT.</translation>
    </message>
    <message>
        <source>Un filtrage par condensateur est suffisant.</source>
        <translation>A smoothing capacitor is enough.</translation>
    </message>
    <message>
        <source>La tension de sortie est donnée par:   V = E  ×  a  ×  ( (R × T) / (2 × L) )½</source>
        <translation>The output voltage is given by:   V = E  ×  a  ×  ( (R × T) / (2 × L) )½</translation>
    </message>
    <message>
        <source>ou par la période de hachage  T.</source>
        <translation>or by the switching period  T.</translation>
    </message>
    <message>
        <source>D  est une diode rapide.</source>
        <translation>D  is a fast diode.</translation>
    </message>
    <message>
        <source>Le montage à démagnétisation incomplète                                                    permet un courant de sortie plus important.</source>
        <translation>The incomplete demagnetisation circuit
gives a larger output current.</translation>
    </message>
    <message>
        <source>L&apos;énergie est emmagasinée durant la période de conduction du transistor  H ( de  0  à  aT ), puis restituée par le secondaire de  aT  à  T.</source>
        <translation>Energy is stored while the transistor  H  conducts ( from  0  to  aT ), then delivered by the secondary from  aT  to  T.</translation>
    </message>
    <message>
        <source>La tension de sortie est donnée par:   V = E  ×  ( n2 / n1 )  ×  ( a / ( 1 - a ) ).</source>
        <translation>The output voltage is given by:   V = E  ×  ( n2 / n1 )  ×  ( a / ( 1 - a ) ).</translation>
    </message>
    <message>
        <source>ou par le rapport du nombre de spires.</source>
        <translation>or by the turns ratio.</translation>
    </message>
    <message>
        <source>Ce montage permet un courant de sortie plus important                                que le montage à démagnétisation complète.</source>
        <translation>This circuit gives a larger output current
than the complete demagnetisation circuit.</translation>
    </message>
    <message>
        <source>L&apos;élément magnétique fonctionne en transformateur.</source>
        <translation>The magnetic component works as a transformer.</translation>
    </message>
    <message>
        <source>L&apos;énergie transite du primaire  n1  au secondaire  n2                           pendant la phase de conduction du transistor  H  .</source>
        <translation>Energy passes from the primary  n1  to the secondary  n2
while the transistor  H  conducts.</translation>
    </message>
    <message>
        <source>Un enroulement auxiliaire  n3  de démagnétisation est nécessaire.</source>
        <translation>An auxiliary demagnetising winding  n3  is needed.</translation>
    </message>
    <message>
        <source>Un filtrage  L - C  est réalisé en sortie.</source>
        <translation>An  L - C  filter smooths the output.</translation>
    </message>
    <message>
        <source>La tension de sortie est donnée par:   V = E  ×  ( n2 / n1 )  ×   a</source>
        <translation>The output voltage is given by:   V = E  ×  ( n2 / n1 )  ×   a</translation>
    </message>
    <message>
        <source>ou par le rapport du nombre de spires  n2 / n1.</source>
        <translation>or by the turns ratio  n2 / n1.</translation>
    </message>
    <message>
        <source>D1, D2 et D3 sont des diodes rapides.</source>
        <translation>D1, D2 and D3 are fast diodes.</translation>
    </message>
    <message>
        <source>H  doit tenir la tension:   E  × (1+n1/n3).</source>
        <translation>H  must withstand the voltage:   E  × (1+n1/n3).</translation>
    </message>
    <message>
        <source>Les oscillogrammes sont donnés pour  n1 = n3.</source>
        <translation>The waveforms are shown for  n1 = n3.</translation>
    </message>
    <message>
        <source>Structure avec transformateur en tête : transformateur, redresseur, filtre, hacheur, filtre, charge</source>
        <translation>Structure with the transformer at the input: transformer, rectifier, filter, chopper, filter, load</translation>
    </message>
    <message>
        <source>Structure avec transformateur intermédiaire : redresseur, filtre, onduleur, transformateur, redresseur, filtre, charge</source>
        <translation>Structure with an intermediate transformer: rectifier, filter, inverter, transformer, rectifier, filter, load</translation>
    </message>
    <message>
        <source>Voir le transformateur pour alimentation à découpage</source>
        <translation>See the transformer for a switch-mode power supply</translation>
    </message>
    <message>
        <source>Flyback à démagnétisation complète</source>
        <translation>Flyback, complete demagnetisation</translation>
    </message>
    <message>
        <source>Flyback à démagnétisation incomplète</source>
        <translation>Flyback, incomplete demagnetisation</translation>
    </message>
</context>
<context>
    <name>Dissip</name>
    <message>
        <source>Montage</source>
        <translation>Mounting</translation>
    </message>
    <message>
        <source>Montage d&apos;un semi-conducteur sur dissipateur</source>
        <translation>Mounting a semiconductor on a heat sink</translation>
    </message>
    <message>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Pose un exercice d&apos;évaluation des connaissances</source>
        <translation>Sets an exercise to check your knowledge</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcul de la résistance thermique du dissipateur</source>
        <translation>Calculate the thermal resistance of the heat sink</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation>Regulated linear power supply  5V - 1A</translation>
    </message>
    <message>
        <source>Dissipateurs industriels</source>
        <translation>Industrial heat sinks</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Schéma équivalent</source>
        <translation>Equivalent circuit</translation>
    </message>
    <message>
        <source>Dissipateur</source>
        <translation>Heat sink</translation>
    </message>
    <message>
        <source>Suite</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Calcul d&apos;un dissipateur</source>
        <translation>Calculating a heat sink</translation>
    </message>
    <message>
        <source>Température maximale de la jonction                   Tjmax    (-40 à 200°C):</source>
        <translation>Maximum junction temperature
Tjmax    (-40 to 200°C):</translation>
    </message>
    <message>
        <source>Température ambiante à proximité du composant      Ta    (-40 à 200°C):</source>
        <translation>Ambient temperature near the component
Ta    (-40 to 200°C):</translation>
    </message>
    <message>
        <source>Puissance à dissiper par le semi-conducteur              Pth    (0,5 à 500W):</source>
        <translation>Power dissipated by the semiconductor
Pth    (0.5 to 500W):</translation>
    </message>
    <message>
        <source>Résistance thermique jonction-boîtier                     RthJ-C    (0,1 à 10°C/W)</source>
        <translation>Junction-to-case thermal resistance
RthJ-C    (0.1 to 10°C/W)</translation>
    </message>
    <message>
        <source>Résistance thermique boîtier-dissipateur                  RthC-R    (0 à 10°C/W)</source>
        <translation>Case-to-heat-sink thermal resistance
RthC-R    (0 to 10°C/W)</translation>
    </message>
    <message>
        <source>Résistance thermique de l&apos;isolateur                          Rthi    (0 à 10°C/W)</source>
        <translation>Thermal resistance of the insulator
Rthi    (0 to 10°C/W)</translation>
    </message>
    <message>
        <source>Choix d&apos;un dissipateur</source>
        <translation>Choosing a heat sink</translation>
    </message>
    <message>
        <source>Du point de vue thermique, un semi-conducteur se représente par:</source>
        <translation>Thermally, a semiconductor is represented by:</translation>
    </message>
    <message>
        <source>Avec:  Tj , température de la jonction de semi-conducteur, en °C,</source>
        <translation>With:  Tj , temperature of the semiconductor junction, in °C,</translation>
    </message>
    <message>
        <source>Tc , température du boîtier du semi-conducteur, en °C,</source>
        <translation>Tc , temperature of the semiconductor case, in °C,</translation>
    </message>
    <message>
        <source>Ta , température ambiante, en °C,</source>
        <translation>Ta , ambient temperature, in °C,</translation>
    </message>
    <message>
        <source>RthJ-C , résistance thermique entre la jonction et le boîtier, en °C/W</source>
        <translation>RthJ-C , thermal resistance between junction and case, in °C/W</translation>
    </message>
    <message>
        <source>RthC-A , résistance thermique entre le boîtier et l&apos;air ambiant, en °C/W</source>
        <translation>RthC-A , thermal resistance between case and ambient air, in °C/W</translation>
    </message>
    <message>
        <source>Pth , puissance dissipée par le semi-conducteur, en W.</source>
        <translation>Pth , power dissipated by the semiconductor, in W.</translation>
    </message>
    <message>
        <source>Pth = (Tj - Tc) / RthJ-C = (Tc - Ta) / RthC-A = (Tj - Ta) / RthJ-A    et    RthJ-A = RthJ-C + RthC-A .</source>
        <translation>Pth = (Tj - Tc) / RthJ-C = (Tc - Ta) / RthC-A = (Tj - Ta) / RthJ-A    and    RthJ-A = RthJ-C + RthC-A .</translation>
    </message>
    <message>
        <source>Lorsque le semi-conducteur est monté sur un dissipateur,</source>
        <translation>When the semiconductor is mounted on a heat sink,</translation>
    </message>
    <message>
        <source>le schéma équivalent devient:</source>
        <translation>the equivalent circuit becomes:</translation>
    </message>
    <message>
        <source>Avec:  Tr, température du dissipateur, en °C,</source>
        <translation>With:  Tr, temperature of the heat sink, in °C,</translation>
    </message>
    <message>
        <source>RthC-R, résistance thermique entre le boîtier et le dissipateur, en °C/W,</source>
        <translation>RthC-R, thermal resistance between case and heat sink, in °C/W,</translation>
    </message>
    <message>
        <source>RthR-A, résistance thermique entre le dissipateur et l&apos;air ambiant, en °C/W.</source>
        <translation>RthR-A, thermal resistance between heat sink and ambient air, in °C/W.</translation>
    </message>
    <message>
        <source>RthC-R peut être fortement réduite, au point d&apos;être négligée, en enduisant de graisse thermique</source>
        <translation>RthC-R can be greatly reduced, to the point of being neglected, by coating with thermal grease</translation>
    </message>
    <message>
        <source>les surfaces de contact du boîtier et du dissipateur. A l&apos;inverse, un isolant électrique (mica) ajoute environ</source>
        <translation>the contact surfaces of the case and the heat sink. Conversely, an electrical insulator (mica) adds about</translation>
    </message>
    <message>
        <source>0,5°C/W. La pression de contact (serrage des vis de fixation) modifie aussi notablement RthC-R.</source>
        <translation>0.5°C/W. The contact pressure (tightness of the fixing screws) also changes RthC-R noticeably.</translation>
    </message>
    <message>
        <source>Le dissipateur se choisit d&apos;après la valeur calculée de RthR-A, en prenant une valeur inférieure.</source>
        <translation>The heat sink is chosen from the calculated value of RthR-A, taking a lower value.</translation>
    </message>
    <message>
        <source>Résultats des calculs du dissipateur</source>
        <translation>Results of the heat sink calculation</translation>
    </message>
    <message>
        <source>Température maximale de la jonction :</source>
        <translation>Maximum junction temperature:     </translation>
    </message>
    <message>
        <source>Tjmax</source>
        <translation>Tjmax</translation>
    </message>
    <message>
        <source>Température ambiante :</source>
        <translation>Ambient temperature:</translation>
    </message>
    <message>
        <source>Ta</source>
        <translation>Ta</translation>
    </message>
    <message>
        <source>Puissance à dissiper :</source>
        <translation>Power to dissipate:</translation>
    </message>
    <message>
        <source>Pth</source>
        <translation>Pth</translation>
    </message>
    <message>
        <source>Résistance thermique jonction-boîtier :</source>
        <translation>Junction-to-case thermal resistance:</translation>
    </message>
    <message>
        <source>RthJ-C</source>
        <translation>RthJ-C</translation>
    </message>
    <message>
        <source>Résistance thermique boîtier-dissipateur :</source>
        <translation>Case-to-heat-sink thermal resistance:</translation>
    </message>
    <message>
        <source>RthC-R</source>
        <translation>RthC-R</translation>
    </message>
    <message>
        <source>Résistance thermique de l&apos;isolateur :</source>
        <translation>Thermal resistance of the insulator:</translation>
    </message>
    <message>
        <source>Rthi</source>
        <translation>Rthi</translation>
    </message>
    <message>
        <source>Résistance thermique du dissipateur :</source>
        <translation>Thermal resistance of the heat sink:</translation>
    </message>
    <message>
        <source>RthR-A</source>
        <translation>RthR-A</translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation>Requirements:</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation>Regulated linear power supply</translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation>Output voltage  Vs:  +5V  +/- 0.25V</translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation>Maximum output current  iS:  1A</translation>
    </message>
    <message>
        <source>réseau</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation>230V / 50Hz</translation>
    </message>
    <message>
        <source>Données complémentaires:</source>
        <translation>Further data:</translation>
    </message>
    <message>
        <source>- la température ambiante est  Ta = 40°C;</source>
        <translation>- the ambient temperature is  Ta = 40°C;</translation>
    </message>
    <message>
        <source>- le régulateur de tension utilisé admet une température de jonction  Tj(max) = 125°C  et sa résistance</source>
        <translation>- the voltage regulator used allows a junction temperature  Tj(max) = 125°C  and its junction-to-case</translation>
    </message>
    <message>
        <source>thermique jonction-boîtier vaut  RthJ-C = 2°C/W;</source>
        <translation>thermal resistance is  RthJ-C = 2°C/W;</translation>
    </message>
    <message>
        <source>- un essai a montré que la tension d&apos;entrée  Ve(t)  varie entre  Ve(max) = 11V  et  Ve(min) = 9V  pour un</source>
        <translation>- a test showed that the input voltage  Ve(t)  varies between  Ve(max) = 11V  and  Ve(min) = 9V  for a</translation>
    </message>
    <message>
        <source>courant de charge constant  iS = 1A.</source>
        <translation>constant load current  iS = 1A.</translation>
    </message>
    <message>
        <source>La tension moyenne d&apos;entrée du régulateur est  Ve(moy) = ( Ve(max) + Ve(min) ) / 2 = 10V.  Cette valeur</source>
        <translation>The average input voltage of the regulator is  Ve(avg) = ( Ve(max) + Ve(min) ) / 2 = 10V.  This value</translation>
    </message>
    <message>
        <source>est majorée de 10% pour tenir compte des variations du réseau (+/-10%):  Ve(moy) = 11V.</source>
        <translation>is increased by 10% to allow for mains variations (+/-10%):  Ve(avg) = 11V.</translation>
    </message>
    <message>
        <source>Le courant  ib  est négligeable devant  iE  et  iS,  donc  iE = iS,  constant pour une charge donnée.</source>
        <translation>The current  ib  is negligible compared with  iE  and  iS,  so  iE = iS,  constant for a given load.</translation>
    </message>
    <message>
        <source>Le régulateur reçoit la puissance  Ve(moy) × iE  et fournit à la charge  Vs × iS;  il dissipe donc:</source>
        <translation>The regulator takes the power  Ve(avg) × iE  and delivers  Vs × iS  to the load; so it dissipates:</translation>
    </message>
    <message>
        <source>( Ve(moy) - Vs ) × iS = (11 - 5) × 1 = 6W = Pth .</source>
        <translation>( Ve(avg) - Vs ) × iS = (11 - 5) × 1 = 6W = Pth .</translation>
    </message>
    <message>
        <source>La résistance thermique du régulateur monté sur son dissipateur est:</source>
        <translation>The thermal resistance of the regulator mounted on its heat sink is:</translation>
    </message>
    <message>
        <source>RthJ-A = (Tj(max) - Ta) / Pth = (125 - 40) / 6 = 14°C/W.</source>
        <translation>RthJ-A = (Tj(max) - Ta) / Pth = (125 - 40) / 6 = 14°C/W.</translation>
    </message>
    <message>
        <source>En négligeant la résistance thermique boîtier-dissipateur, celle du dissipateur est donc:</source>
        <translation>Neglecting the case-to-heat-sink thermal resistance, that of the heat sink is therefore:</translation>
    </message>
    <message>
        <source>RthR-A = RthJ-A - RthJ-C = 14 - 2 = 12°C/W.</source>
        <translation>RthR-A = RthJ-A - RthJ-C = 14 - 2 = 12°C/W.</translation>
    </message>
    <message>
        <source>C&apos;est d&apos;après cette valeur que l&apos;on choisit le dissipateur.</source>
        <translation>The heat sink is chosen from this value.</translation>
    </message>
    <message>
        <source>Exercice d&apos;évaluation des connaissances</source>
        <translation>Exercise to check your knowledge</translation>
    </message>
    <message>
        <source>Un semi-conducteur doit dissiper  10W;  sa résistance thermique jonction-ambiante est</source>
        <translation>A semiconductor must dissipate  10W;  its junction-to-ambient thermal resistance is</translation>
    </message>
    <message>
        <source>RthJ-A = 14°C/W  et la température maximale de sa jonction  Tj(max) = 150°C.  La température</source>
        <translation>RthJ-A = 14°C/W  and its maximum junction temperature  Tj(max) = 150°C.  The ambient</translation>
    </message>
    <message>
        <source>ambiante est  Ta = 30°C.  Un dissipateur est-il nécessaire ?</source>
        <translation>temperature is  Ta = 30°C.  Is a heat sink needed?</translation>
    </message>
    <message>
        <source>Tj - Ta = Pth × RthJ-A = 10 × 14 = 140°C.</source>
        <translation>Tj - Ta = Pth × RthJ-A = 10 × 14 = 140°C.</translation>
    </message>
    <message>
        <source>Tj = 140 + Ta = 140 + 30 = 170°C  &gt;  Tj(max).</source>
        <translation>Tj = 140 + Ta = 140 + 30 = 170°C  &gt;  Tj(max).</translation>
    </message>
    <message>
        <source>Au-delà de sa température maximale de jonction, le composant serait détruit par</source>
        <translation>Above its maximum junction temperature, the component would be destroyed by</translation>
    </message>
    <message>
        <source>claquage thermique: un dissipateur est donc indispensable.</source>
        <translation>thermal runaway: a heat sink is therefore essential.</translation>
    </message>
    <message>
        <source>Le semi-conducteur précédent peut dissiper  8W  à la température ambiante de  25°C,  une fois</source>
        <translation>The semiconductor above can dissipate  8W  at an ambient temperature of  25°C,  once</translation>
    </message>
    <message>
        <source>monté sur un dissipateur de résistance thermique  RthR-A = 10°C/W.  Calculer la résistance thermique</source>
        <translation>mounted on a heat sink of thermal resistance  RthR-A = 10°C/W.  Calculate the thermal resistance</translation>
    </message>
    <message>
        <source>RthR-A du dissipateur nécessaire pour cette application  (Pth = 10W, Ta = 30°C).</source>
        <translation>RthR-A of the heat sink needed for this application  (Pth = 10W, Ta = 30°C).</translation>
    </message>
    <message>
        <source>Pour  Pth = 8W  et  Ta = 25°C:</source>
        <translation>For  Pth = 8W  and  Ta = 25°C:</translation>
    </message>
    <message>
        <source>RthJ-A = (Tj(max) - Ta) / Pth = (150 - 25) / 8 = 15,6°C/W.</source>
        <translation>RthJ-A = (Tj(max) - Ta) / Pth = (150 - 25) / 8 = 15.6°C/W.</translation>
    </message>
    <message>
        <source>RthJ-R = RthJ-A - RthR-A = 15,6 - 10 = 5,6°C/W.</source>
        <translation>RthJ-R = RthJ-A - RthR-A = 15.6 - 10 = 5.6°C/W.</translation>
    </message>
    <message>
        <source>Pour  Pth = 10W  et  Ta = 30°C:</source>
        <translation>For  Pth = 10W  and  Ta = 30°C:</translation>
    </message>
    <message>
        <source>RthJ-A = (Tj(max) - Ta) / Pth = (150 - 30) / 10 = 12°C/W.</source>
        <translation>RthJ-A = (Tj(max) - Ta) / Pth = (150 - 30) / 10 = 12°C/W.</translation>
    </message>
    <message>
        <source>RthR-A = RthJ-A - RthJ-R = 12 - 5,6 = 6,4°C/W.</source>
        <translation>RthR-A = RthJ-A - RthJ-R = 12 - 5.6 = 6.4°C/W.</translation>
    </message>
    <message>
        <source>On choisira donc un dissipateur de résistance thermique  6°C/W.</source>
        <translation>So a heat sink with a thermal resistance of  6°C/W  will be chosen.</translation>
    </message>
    <message>
        <source>Montage isolé d&apos;un semi-conducteur sur dissipateur</source>
        <translation>Insulated mounting of a semiconductor on a heat sink</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Screw</translation>
    </message>
    <message>
        <source>Rondelle</source>
        <translation>Washer</translation>
    </message>
    <message>
        <source>Boitier TO220</source>
        <translation>TO220 package</translation>
    </message>
    <message>
        <source>Isolateur mica</source>
        <translation>Mica insulator</translation>
    </message>
    <message>
        <source>Chassis, dissipateur</source>
        <translation>Chassis, heat sink</translation>
    </message>
    <message>
        <source>Canon isolant</source>
        <translation>Insulating bush</translation>
    </message>
    <message>
        <source>Ecrou</source>
        <translation>Nut</translation>
    </message>
    <message>
        <source>Schéma équivalent du semi-conducteur seul : Tj, RthJ-C, Tc, RthC-A, Ta</source>
        <translation>Equivalent circuit of the semiconductor alone: Tj, RthJ-C, Tc, RthC-A, Ta</translation>
    </message>
    <message>
        <source>Schéma équivalent du semi-conducteur sur dissipateur : Tj, RthJ-C, Tc, RthC-R, Tr, RthR-A, Ta</source>
        <translation>Equivalent circuit of the semiconductor on a heat sink: Tj, RthJ-C, Tc, RthC-R, Tr, RthR-A, Ta</translation>
    </message>
</context>
<context>
    <name>ExHF</name>
    <message>
        <source>Circuit magnétique avec entrefer d&apos;épaisseur e</source>
        <translation>Magnetic circuit with an air gap of thickness e</translation>
    </message>
    <message>
        <source>Utilisation de fil divisé</source>
        <translation>Use of stranded (Litz) wire</translation>
    </message>
    <message>
        <source>Effet de peau</source>
        <translation>Skin effect</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Avant-projet d&apos;une alimentation à découpage Flyback</source>
        <translation>Preliminary design of a flyback switch-mode power supply</translation>
    </message>
    <message>
        <source>CALCUL DU NOMBRE DE SPIRES:</source>
        <translation>NUMBER OF TURNS:</translation>
    </message>
    <message>
        <source>     La force magnéto-motrice est:  n1 × I = R × Ø = R × B × S           avec:</source>
        <translation>     The magnetomotive force is:  n1 × I = R × Ø = R × B × S           where:</translation>
    </message>
    <message>
        <source>	- R  réluctance du circuit magnétique,</source>
        <translation>	- R  reluctance of the magnetic circuit,</translation>
    </message>
    <message>
        <source>	- Ø  flux,</source>
        <translation>	- Ø  flux,</translation>
    </message>
    <message>
        <source>	- S  section du fer.</source>
        <translation>	- S  cross-section of the core.</translation>
    </message>
    <message>
        <source>     La réluctance d&apos;un circuit magnétique comportant un entrefer d&apos;épaisseur  e  est pratiquement égale à la réluctance de l&apos;entrefer, soit:</source>
        <translation>     The reluctance of a magnetic circuit with an air gap of thickness  e  is practically equal to the reluctance of the air gap:</translation>
    </message>
    <message>
        <source>	R = e / (µ0 × S)      avec  µ0 = (4 × π) E-7       (µ0 est la perméabilité du vide)</source>
        <translation>	R = e / (µ0 × S)      with  µ0 = (4 × π) E-7       (µ0 is the permeability of free space)</translation>
    </message>
    <message>
        <source>     d&apos;où:</source>
        <translation>     hence:</translation>
    </message>
    <message>
        <source>     D&apos;autre part (H étant le champ magnétique):</source>
        <translation>     Moreover (H being the magnetic field strength):</translation>
    </message>
    <message>
        <source>     d&apos;où la valeur de l&apos;inductance du primaire:</source>
        <translation>     hence the inductance of the primary:</translation>
    </message>
    <message>
        <source>     A partir des relations (1) et (2) on obtient:  n1 = L × I / (B × S)</source>
        <translation>     From relations (1) and (2) we get:  n1 = L × I / (B × S)</translation>
    </message>
    <message>
        <source>     En fixant la section du fer à  1 cm ² :   n1 = 75 spires.</source>
        <translation>     Taking a core cross-section of  1 cm ² :   n1 = 75 turns.</translation>
    </message>
    <message>
        <source>     Le nombre de spires au secondaire est:  n2 = n1 / 3 = 25 spires.</source>
        <translation>     The number of secondary turns is:  n2 = n1 / 3 = 25 turns.</translation>
    </message>
    <message>
        <source>CALCUL DE L&apos;ENTREFER:</source>
        <translation>AIR GAP:</translation>
    </message>
    <message>
        <source>     L&apos;épaisseur de l&apos;entrefer est calculé à partir de la relation (1):</source>
        <translation>     The thickness of the air gap is calculated from relation (1):</translation>
    </message>
    <message>
        <source>	e = n1 × I × µ0 / B = 1,4mm</source>
        <translation>	e = n1 × I × µ0 / B = 1.4mm</translation>
    </message>
    <message>
        <source>     Rôle de l&apos;entrefer:</source>
        <translation>     Purpose of the air gap:</translation>
    </message>
    <message>
        <source>     L&apos;induction  B  est la même dans le fer et dans l&apos;entrefer (même section). Le champ  H = B / µ  est beaucoup plus grand dans l&apos;entrefer, car la perméabilité de l&apos;air est beaucoup plus faible que celle du matériau ferromagnétique. L&apos;énergie électromagnétique est stockée là où se trouve le champ, c&apos;est-à-dire principalement dans l&apos;entrefer: l&apos;entrefer permet donc de réduire les dimensions de l&apos;élément magnétique.</source>
        <translation>     The flux density  B  is the same in the core and in the air gap (same cross-section). The field  H = B / µ  is much stronger in the air gap, because the permeability of air is much lower than that of the ferromagnetic material. The electromagnetic energy is stored where the field is, that is mainly in the air gap: the air gap therefore makes the magnetic component smaller.</translation>
    </message>
    <message>
        <source>     Pour simplifier la réalisation, l&apos;entrefer est réparti en deux épaisseurs de 0,7mm (voir figure 1).</source>
        <translation>     To make construction easier, the air gap is split into two gaps of 0.7mm (see figure 1).</translation>
    </message>
    <message>
        <source>CALCUL DE LA SECTION DES CONDUCTEURS:</source>
        <translation>CROSS-SECTION OF THE CONDUCTORS:</translation>
    </message>
    <message>
        <source>     Au primaire, le courant croît linéairement de   0  à  1,5A   pendant l&apos;intervalle de temps</source>
        <translation>     In the primary, the current rises linearly from   0  to  1.5A   during the time interval</translation>
    </message>
    <message>
        <source>a × T , puis est nul pendant le reste de la période.</source>
        <translation>a × T , then is zero for the rest of the period.</translation>
    </message>
    <message>
        <source>     Sa valeur efficace est:  ((a × I ²) / 3) ½ = 0,34 A.</source>
        <translation>     Its rms value is:  ((a × I ²) / 3) ½ = 0.34 A.</translation>
    </message>
    <message>
        <source>     En admettant une densité de courant de  5A/mm ², on obtient une section de 0,067mm ², soit un diamètre de fil standard de  0,3mm.</source>
        <translation>     Allowing a current density of  5A/mm ², we get a cross-section of 0.067mm ², that is a standard wire diameter of  0.3mm.</translation>
    </message>
    <message>
        <source>     Le courant moyen de sortie étant de 1A, le courant de crête au secondaire est donnée par:	I2 = 2 × Is /  (1 - a) = 2,35A.</source>
        <translation>     As the average output current is 1A, the peak secondary current is given by:	I2 = 2 × Is /  (1 - a) = 2.35A.</translation>
    </message>
    <message>
        <source>     La valeur efficace du courant secondaire est:   i2(eff) = ( (1 - a) × I2 ² / 3 ) ½ = 1,25A.</source>
        <translation>     The rms value of the secondary current is:   i2(rms) = ( (1 - a) × I2 ² / 3 ) ½ = 1.25A.</translation>
    </message>
    <message>
        <source>     Ceci conduit à une section de cuivre de  0,25 mm ² et  un diamètre standard de 0,56 mm.</source>
        <translation>     This leads to a copper cross-section of  0.25 mm ² and  a standard diameter of 0.56 mm.</translation>
    </message>
    <message>
        <source>EFFET DE PEAU:</source>
        <translation>SKIN EFFECT:</translation>
    </message>
    <message>
        <source>     En haute fréquence, le courant circule à la périphérie du conducteur et la section utile de cuivre diminue: il peut alors être nécessaire d&apos;utiliser du fil divisé, formé de plusieurs conducteurs de plus faible diamètre (voir figure 2).</source>
        <translation>     At high frequency, the current flows at the surface of the conductor and the useful copper cross-section decreases: it may then be necessary to use stranded (Litz) wire, made of several conductors of smaller diameter (see figure 2).</translation>
    </message>
    <message>
        <source>     L&apos;épaisseur de peau (voir figure 3) est donnée par la formule:   p = ( r / ( π × µ × f ) )½	avec:</source>
        <translation>     The skin depth (see figure 3) is given by the formula:   p = ( r / ( π × µ × f ) )½	where:</translation>
    </message>
    <message>
        <source>	- r : résistivité du cuivre = 22,5  mOhm . mm ² / m,</source>
        <translation>	- r : resistivity of copper = 22.5  mOhm . mm ² / m,</translation>
    </message>
    <message>
        <source>	- µ : perméabilité du cuivre = 1,25  µH / m,</source>
        <translation>	- µ : permeability of copper = 1.25  µH / m,</translation>
    </message>
    <message>
        <source>	- f : fréquence du courant.</source>
        <translation>	- f : frequency of the current.</translation>
    </message>
    <message>
        <source>     Pour  f = 50 KHz, on obtient  p = 0,34 mm. L&apos;effet de peau n&apos;est donc à prendre en compte que pour des diamètres de fil supérieurs à  2 × p = 0,68 mm, ce qui n&apos;est pas le cas des diamètres trouvés précédemment. </source>
        <translation>     For  f = 50 KHz, we get  p = 0.34 mm. The skin effect therefore only matters for wire diameters above  2 × p = 0.68 mm, which is not the case of the diameters found above. </translation>
    </message>
    <message>
        <source>          Cahier des charges:</source>
        <translation>          Requirements:</translation>
    </message>
    <message>
        <source>     - courant de crête au primaire  I = 1,5A ,</source>
        <translation>     - peak primary current  I = 1.5A ,</translation>
    </message>
    <message>
        <source>     - inductance du primaire  L = 0,5mH ,</source>
        <translation>     - primary inductance  L = 0.5mH ,</translation>
    </message>
    <message>
        <source>     - induction maximale  B = 100mT ,</source>
        <translation>     - maximum flux density  B = 100mT ,</translation>
    </message>
    <message>
        <source>     - fréquence de découpage  f = 1/T =50KHz ,</source>
        <translation>     - switching frequency  f = 1/T =50KHz ,</translation>
    </message>
    <message>
        <source>     - courant continu de sortie  Is = 1A  sous  12V ,</source>
        <translation>     - DC output current  Is = 1A  at  12V ,</translation>
    </message>
    <message>
        <source>     - rapport cyclique maximal  a = 0,15 ,</source>
        <translation>     - maximum duty cycle  a = 0.15 ,</translation>
    </message>
    <message>
        <source>     - rapport du nombre de spires:  n1/n2 = 3 .</source>
        <translation>     - turns ratio:  n1/n2 = 3 .</translation>
    </message>
    <message>
        <source>Notes de l&apos;avant-projet</source>
        <translation>Notes of the preliminary design</translation>
    </message>
    <message>
        <source>Figure 1 : circuit magnétique avec entrefer d&apos;épaisseur e</source>
        <translation>Figure 1: magnetic circuit with an air gap of thickness e</translation>
    </message>
    <message>
        <source>Figure 2 : utilisation de fil divisé</source>
        <translation>Figure 2: use of stranded (Litz) wire</translation>
    </message>
    <message>
        <source>Figure 3 : effet de peau</source>
        <translation>Figure 3: skin effect</translation>
    </message>
</context>
<context>
    <name>Exemple</name>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <source>Exemple:  alimentation linéaire régulée en tension</source>
        <translation>Example:  regulated linear power supply</translation>
    </message>
    <message>
        <source>Exemple: alimentation linéaire régulée en tension  5V - 1A</source>
        <translation>Example: regulated linear power supply  5V - 1A</translation>
    </message>
    <message>
        <source>Schéma du filtre L - C</source>
        <translation>Diagram of the L - C filter</translation>
    </message>
    <message>
        <source>Schéma de l&apos;alimentation 5 V - 1 A à régulateur intégré</source>
        <translation>Diagram of the 5 V - 1 A supply with an integrated regulator</translation>
    </message>
</context>
<context>
    <name>FiltreLC</name>
    <message>
        <source>Oscillogrammes</source>
        <translation>Waveforms</translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <source>Signaux</source>
        <translation>Signals</translation>
    </message>
    <message>
        <source>Amplitude du fondamental des principaux signaux</source>
        <translation>Amplitude of the fundamental of the main signals</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calculer un filtre L-C</source>
        <translation>Calculate an L-C filter</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Alimentation continue 30v - 6A</source>
        <translation>DC power supply 30V - 6A</translation>
    </message>
    <message>
        <source>C?</source>
        <translation>C?</translation>
    </message>
    <message>
        <source>Détermination du condensateur</source>
        <translation>Finding the capacitor</translation>
    </message>
    <message>
        <source>L?</source>
        <translation>L?</translation>
    </message>
    <message>
        <source>Détermination de l&apos;inductance</source>
        <translation>Finding the inductor</translation>
    </message>
    <message>
        <source>Composants pour filtres industriels</source>
        <translation>Components for industrial filters</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Hacheur</source>
        <translation>Chopper</translation>
    </message>
    <message>
        <source>Redresseur monophasé double alternance</source>
        <translation>Single-phase full-wave rectifier</translation>
    </message>
    <message>
        <source>Redresseur triphasé double alternance</source>
        <translation>Three-phase full-wave rectifier</translation>
    </message>
    <message>
        <source>Redresseur triphasé simple alternance</source>
        <translation>Three-phase half-wave rectifier</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Réseau 230v / 50Hz</source>
        <translation>Mains 230V / 50Hz</translation>
    </message>
    <message>
        <source>On ne considère que le fondamental de  V,  de pulsation  w.  IL  est la valeur moyenne de  iL  et  iL~  sa</source>
        <translation>Only the fundamental of  V,  of angular frequency  w,  is considered.  IL  is the average value of  iL  and  iL~  its</translation>
    </message>
    <message>
        <source>partie alternative sinusoïdale:  iL = IL + iL~ .  On rappelle que  Vl(moy) = 0  et  iC(moy) = 0 .</source>
        <translation>sinusoidal AC part:  iL = IL + iL~ .  Remember that  Vl(avg) = 0  and  iC(avg) = 0 .</translation>
    </message>
    <message>
        <source>L&apos;ondulation de la tension de sortie  Vr  est négligée devant celle de la tension  Vl  aux bornes de  L.</source>
        <translation>The ripple of the output voltage  Vr  is neglected compared with that of the voltage  Vl  across  L.</translation>
    </message>
    <message>
        <source>Calcul d&apos;un filtre L - C</source>
        <translation>Calculating an L - C filter</translation>
    </message>
    <message>
        <source>Amplitude de la tension d&apos;entrée du filtre                  V(crête)  (6 à 600v):</source>
        <translation>Amplitude of the filter input voltage
V(peak)  (6 to 600V):</translation>
    </message>
    <message>
        <source>Fréquence de la tension d&apos;entrée du filtre                   f  (100Hz à 50KHz):</source>
        <translation>Frequency of the filter input voltage
f  (100Hz to 50KHz):</translation>
    </message>
    <message>
        <source>Valeur moyenne minimale du courant de sortie        iR(moy)min  (1 à 10A):</source>
        <translation>Minimum average output current
iR(avg)min  (1 to 10A):</translation>
    </message>
    <message>
        <source>Valeur de l&apos;ondulation crête à crête                         de la tension de sortie                                                dVr  (1 à 20%)</source>
        <translation>Peak-to-peak ripple
of the output voltage
dVr  (1 to 20%)</translation>
    </message>
    <message>
        <source>Résultats des calculs du filtre  L - C</source>
        <translation>Results of the L - C filter calculation</translation>
    </message>
    <message>
        <source>Type du montage: </source>
        <translation>Type of circuit: </translation>
    </message>
    <message>
        <source>Amplitude de la tension d&apos;entrée du filtre</source>
        <translation>Amplitude of the filter input voltage</translation>
    </message>
    <message>
        <source>V(crête) = </source>
        <translation>V(peak) = </translation>
    </message>
    <message>
        <source>Fréquence de la tension d&apos;entrée du filtre</source>
        <translation>Frequency of the filter input voltage</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Valeur moyenne minimale du courant de sortie</source>
        <translation>Minimum average output current                     </translation>
    </message>
    <message>
        <source>iR(moy)min = </source>
        <translation>iR(avg)min = </translation>
    </message>
    <message>
        <source>Valeur de l&apos;ondulation crête à crête de la tension de sortie</source>
        <translation>Peak-to-peak ripple of the output voltage       </translation>
    </message>
    <message>
        <source>dVr = </source>
        <translation>dVr = </translation>
    </message>
    <message>
        <source>Valeur moyenne de la tension de sortie</source>
        <translation>Average output voltage           </translation>
    </message>
    <message>
        <source>Vr(moy) = </source>
        <translation>Vr(avg) = </translation>
    </message>
    <message>
        <source>Inductance critique</source>
        <translation>Critical inductance</translation>
    </message>
    <message>
        <source>L(crit) = </source>
        <translation>L(crit) = </translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Capacité</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>Retour à la page choix d&apos;un filtre L-C</source>
        <translation>Back to the page choosing an L-C filter</translation>
    </message>
    <message>
        <source>Choix d&apos;un filtre  L - C</source>
        <translation>Choosing an  L - C  filter</translation>
    </message>
    <message>
        <source>On néglige la chute de tension dans le redresseur: la tension  V  est redressée double alternance et sa</source>
        <translation>The voltage drop in the rectifier is neglected: the voltage  V  is full-wave rectified and its</translation>
    </message>
    <message>
        <source>décomposition en série de Fourier est:  2 × Vt(crête)/π × ( 1 + 2/3 (cos(200 × π × t)) - 2/15 (cos(400 × π × t)) ...).</source>
        <translation>Fourier series is:  2 × Vt(peak)/π × ( 1 + 2/3 (cos(200 × π × t)) - 2/15 (cos(400 × π × t)) ...).</translation>
    </message>
    <message>
        <source>Le condensateur  C  est choisi de sorte qu&apos;à la fréquence du fondamental de  V  (100Hz), son</source>
        <translation>The capacitor  C  is chosen so that at the frequency of the fundamental of  V  (100Hz), its</translation>
    </message>
    <message>
        <source>impédance soit très petite devant celle de la charge  R :</source>
        <translation>impedance is very small compared with that of the load  R :</translation>
    </message>
    <message>
        <source>(1)          C  &gt;&gt;  1 / (4×π×R×f)         avec f = 50Hz.</source>
        <translation>(1)          C  &gt;&gt;  1 / (4×π×R×f)         with f = 50Hz.</translation>
    </message>
    <message>
        <source>L&apos;inductance  L  limite le courant dans le condensateur  C  et favorise la conduction continue</source>
        <translation>The inductor  L  limits the current in the capacitor  C  and favours continuous conduction</translation>
    </message>
    <message>
        <source>du redresseur, ce qui soulage le transformateur. A la fréquence du fondamental, son impédance</source>
        <translation>of the rectifier, which relieves the transformer. At the frequency of the fundamental, its impedance</translation>
    </message>
    <message>
        <source>doit être grande devant celle de la charge  R :</source>
        <translation>must be large compared with that of the load  R :</translation>
    </message>
    <message>
        <source>Lorsque le filtre passe-bas  L - C  est correctement dimensionné, les termes en cosinus de la série</source>
        <translation>When the  L - C  low-pass filter is correctly sized, the cosine terms of the Fourier</translation>
    </message>
    <message>
        <source>de Fourier sont négligeables: la tension de sortie  Vr  est constante et égale à la valeur moyenne de  V,  soit:</source>
        <translation>series are negligible: the output voltage  Vr  is constant and equal to the average value of  V,  that is:</translation>
    </message>
    <message>
        <source>2 × Vt(crête) / π .</source>
        <translation>2 × Vt(peak) / π .</translation>
    </message>
    <message>
        <source>iL~(crête) =  Vl / (L × w) = (4/3) × Vt(crête) / (π × L × w) = Vt(crête) / (3 × π ² × f × L) , avec w = 4 × π × f .</source>
        <translation>iL~(peak) =  Vl / (L × w) = (4/3) × Vt(peak) / (π × L × w) = Vt(peak) / (3 × π ² × f × L) , with w = 4 × π × f .</translation>
    </message>
    <message>
        <source>D&apos;autre part,  IL = iR(moy) = Vr(moy) / R = V(moy) / R = 2 × Vt(crête) / (π × R) .</source>
        <translation>Moreover,  IL = iR(avg) = Vr(avg) / R = V(avg) / R = 2 × Vt(peak) / (π × R) .</translation>
    </message>
    <message>
        <source>Si  IL &gt; iL~(crête),  le courant  iL  ne s&apos;annule jamais: le redresseur reste en conduction continue.</source>
        <translation>If  IL &gt; iL~(peak),  the current  iL  never falls to zero: the rectifier stays in continuous conduction.</translation>
    </message>
    <message>
        <source>La limite est atteinte pour  IL = iL~(crête),  soit  Vt(crête) / (3 × π ² × f × L) = 2 × Vt(crête) / (π × R) , d&apos;où:</source>
        <translation>The limit is reached for  IL = iL~(peak),  that is  Vt(peak) / (3 × π ² × f × L) = 2 × Vt(peak) / (π × R) , hence:</translation>
    </message>
    <message>
        <source>Cette valeur particulière de  L  est appelée  « inductance critique » .</source>
        <translation>This particular value of  L  is called the  &quot;critical inductance&quot;.</translation>
    </message>
    <message>
        <source>Remarque: l&apos;inductance critique est d&apos;autant plus grande que la résistance de charge  R  est élevée.</source>
        <translation>Note: the higher the load resistance  R,  the larger the critical inductance.</translation>
    </message>
    <message>
        <source>En pratique, on choisit  L  égale à environ 2 à 3 fois l&apos;inductance critique calculée pour la plus grande</source>
        <translation>In practice,  L  is chosen about 2 to 3 times the critical inductance calculated for the largest</translation>
    </message>
    <message>
        <source>résistance de charge, c&apos;est-à-dire pour le plus petit courant  IL .</source>
        <translation>load resistance, that is for the smallest current  IL .</translation>
    </message>
    <message>
        <source>Le courant  iL~  se partage entre le condensateur  C  et la résistance  R,  et provoque une ondulation</source>
        <translation>The current  iL~  divides between the capacitor  C  and the resistor  R,  and causes a ripple</translation>
    </message>
    <message>
        <source>de la tension de sortie, dont l&apos;amplitude crête à crête est en général donnée en % de  Vr(moy).  L&apos;impédance</source>
        <translation>on the output voltage, whose peak-to-peak amplitude is usually given as a % of  Vr(avg).  Since the impedance</translation>
    </message>
    <message>
        <source>de  C  étant petite devant  R,  iL~  circule surtout dans le condensateur; la partie sinusoïdale de  Vr  est:</source>
        <translation>of  C  is small compared with  R,  iL~  flows mainly through the capacitor; the sinusoidal part of  Vr  is:</translation>
    </message>
    <message>
        <source>Vr~(crête) = iL~(crête) / (C × w)     et    Vr~(crête) = 1/2 × Vr(moy) × dVr         (dVr: ondulation de Vr).</source>
        <translation>Vr~(peak) = iL~(peak) / (C × w)     and    Vr~(peak) = 1/2 × Vr(avg) × dVr         (dVr: ripple of Vr).</translation>
    </message>
    <message>
        <source>D&apos;autre part, on admet que toute la tension d&apos;ondulation se retrouve aux bornes de la bobine:</source>
        <translation>Moreover, all the ripple voltage is assumed to appear across the inductor:</translation>
    </message>
    <message>
        <source>iL~(crête) = Vl(crête) / (L × w) = 2/3 × Vr(moy) / (L × w) .</source>
        <translation>iL~(peak) = Vl(peak) / (L × w) = 2/3 × Vr(avg) / (L × w) .</translation>
    </message>
    <message>
        <source>(4)          C = 400 / (3 × L × w ² × dVr%) .</source>
        <translation>(4)          C = 400 / (3 × L × w ² × dVr%) .</translation>
    </message>
    <message>
        <source>Pour couvrir toutes les approximations faites, on choisit un condensateur dont la capacité dépasse</source>
        <translation>To cover all the approximations made, a capacitor is chosen whose capacitance exceeds</translation>
    </message>
    <message>
        <source>de 50% la valeur calculée.</source>
        <translation>the calculated value by 50%.</translation>
    </message>
    <message>
        <source>E est l&apos;amplitude du signal.</source>
        <translation>E is the amplitude of the signal.</translation>
    </message>
    <message>
        <source>Redressement monophasé double alternance: (4 × E) / (3 × π)</source>
        <translation>Single-phase full-wave rectification: (4 × E) / (3 × π)</translation>
    </message>
    <message>
        <source>Redressement triphasé simple alternance: (3 × (3) ½ × E) / (8 × π )</source>
        <translation>Three-phase half-wave rectification: (3 × (3) ½ × E) / (8 × π )</translation>
    </message>
    <message>
        <source>Redressement triphasé double alternance: (6 × E) / (35 × π)</source>
        <translation>Three-phase full-wave rectification: (6 × E) / (35 × π)</translation>
    </message>
    <message>
        <source>Signal rectangulaire (hacheur rapport cyclique 1/2): (2 × E) / π</source>
        <translation>Square wave (chopper, duty cycle 1/2): (2 × E) / π</translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation>Requirements:</translation>
    </message>
    <message>
        <source>Alimentation continue</source>
        <translation>DC power supply</translation>
    </message>
    <message>
        <source>Tension de sortie  Vr:  +30V</source>
        <translation>Output voltage  Vr:  +30V</translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iR:  6A</source>
        <translation>Maximum output current  iR:  6A</translation>
    </message>
    <message>
        <source>Amplitude de  Vt:  50V                                          réseau</source>
        <translation>Amplitude of  Vt:  50V                                           mains</translation>
    </message>
    <message>
        <source>Résistance de charge  R:  5 à 30 Ohms        230v / 50Hz</source>
        <translation>Load resistance  R:  5 to 30 Ohms                230V / 50Hz</translation>
    </message>
    <message>
        <source>Ondulation crête à crête sur  Vr:  1%</source>
        <translation>Peak-to-peak ripple on  Vr:  1%</translation>
    </message>
    <message>
        <source>D&apos;après la relation (3),  Lcrit = R / (6 × π × f) = 30 / (6 × π ×50) = 32 mH.</source>
        <translation>From relation (3),  Lcrit = R / (6 × π × f) = 30 / (6 × π ×50) = 32 mH.</translation>
    </message>
    <message>
        <source>On choisit une inductance de 2 à 3 fois  Lcrit, par exemple  100 mH - 6A.</source>
        <translation>An inductor of 2 to 3 times  Lcrit  is chosen, for example  100 mH - 6A.</translation>
    </message>
    <message>
        <source>D&apos;après la relation (4),  C = 400 / (3 × L × w ² × dVr%) = 400 / (3 × 0,1 × (2 × π × 100) ² × 1) = 3377 µF</source>
        <translation>From relation (4),  C = 400 / (3 × L × w ² × dVr%) = 400 / (3 × 0.1 × (2 × π × 100) ² × 1) = 3377 µF</translation>
    </message>
    <message>
        <source>On choisit un condensateur  4700 µF - 63v  (la tension est  50V  dans le cas d&apos;un fonctionnement à vide).</source>
        <translation>A  4700 µF - 63V  capacitor is chosen  (the voltage is  50V  with no load).</translation>
    </message>
    <message>
        <source>Oscillogrammes des tensions Vt, V, Vl et Vr du filtre L - C</source>
        <translation>Waveforms of the voltages Vt, V, Vl and Vr of the L - C filter</translation>
    </message>
    <message>
        <source>Courant dans l&apos;inductance : valeur moyenne IL et ondulation iL~</source>
        <translation>Current in the inductor: average value IL and ripple iL~</translation>
    </message>
    <message>
        <source>Schéma du filtre L - C</source>
        <translation>Diagram of the L - C filter</translation>
    </message>
</context>
<context>
    <name>Fly</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Oscillogrammes</source>
        <translation>Waveforms</translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <source>Choix des composants</source>
        <translation>Choice of components</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Alimentation à découpage</source>
        <translation>Switch-mode power supply</translation>
    </message>
    <message>
        <source>Cadre des oscillogrammes, encore vide</source>
        <translation>Frame of the waveforms, still empty</translation>
    </message>
    <message>
        <source>Oscillogrammes du convertisseur Flyback à démagnétisation complète</source>
        <translation>Waveforms of the flyback converter, complete demagnetisation</translation>
    </message>
    <message>
        <source>Oscillogrammes du convertisseur Flyback à démagnétisation incomplète</source>
        <translation>Waveforms of the flyback converter, incomplete demagnetisation</translation>
    </message>
    <message>
        <source>Oscillogrammes du convertisseur Forward</source>
        <translation>Waveforms of the forward converter</translation>
    </message>
    <message>
        <source>Afficher les oscillogrammes</source>
        <translation>Show the waveforms</translation>
    </message>
    <message>
        <source>Schéma du convertisseur Flyback</source>
        <translation>Diagram of the flyback converter</translation>
    </message>
    <message>
        <source>Schéma du convertisseur Forward</source>
        <translation>Diagram of the forward converter</translation>
    </message>
</context>
<context>
    <name>Linear</name>
    <message>
        <source>Structure d&apos;une alimentation linéaire</source>
        <translation>Structure of a linear power supply</translation>
    </message>
    <message>
        <source>Fonctionnement du régulateur</source>
        <translation>How the regulator works</translation>
    </message>
    <message>
        <source>Schéma simplifié du régulateur</source>
        <translation>Simplified diagram of the regulator</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Régulateur de tension intégré</source>
        <translation>Integrated voltage regulator</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation>Regulated linear power supply  5V - 1A</translation>
    </message>
    <message>
        <source>Alimentation linéaire industrielle</source>
        <translation>Industrial linear power supply</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Principe d&apos;une alimentation linéaire</source>
        <translation>Principle of a linear power supply</translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation>Requirements:</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation>Regulated linear power supply</translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation>Output voltage  Vs:  +5V  +/- 0.25V</translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation>Maximum output current  iS:  1A</translation>
    </message>
    <message>
        <source>réseau</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation>230V / 50Hz</translation>
    </message>
    <message>
        <source>Alimentation régulée en tension</source>
        <translation>Regulated power supply</translation>
    </message>
    <message>
        <source>Une alimentation régulée en tension délivre une tension continue constante, qui ne varie</source>
        <translation>A regulated power supply delivers a constant DC voltage, which changes</translation>
    </message>
    <message>
        <source>que très peu lorsque la charge ou la tension du réseau varient.</source>
        <translation>only very slightly when the load or the mains voltage changes.</translation>
    </message>
    <message>
        <source>Ses principales caractéristiques techniques sont:</source>
        <translation>Its main technical characteristics are:</translation>
    </message>
    <message>
        <source>- variation de la tension de sortie en fonction de la charge, pour une charge variant de 0 à 100%,</source>
        <translation>- load regulation: change of the output voltage for a load varying from 0 to 100%,</translation>
    </message>
    <message>
        <source>- variation de la tension de sortie en fonction des fluctuations du réseau (habituellement de +/- 10%),</source>
        <translation>- line regulation: change of the output voltage with mains fluctuations (usually +/- 10%),</translation>
    </message>
    <message>
        <source>- ondulation de la tension de sortie (composante alternative résiduelle), spécifiée en valeur efficace</source>
        <translation>- output ripple (residual AC component), given as an rms value</translation>
    </message>
    <message>
        <source>ou crête à crête, à vide et en charge,</source>
        <translation>or peak to peak, with no load and at full load,</translation>
    </message>
    <message>
        <source>- stabilité de la tension de sortie dans le temps,</source>
        <translation>- stability of the output voltage over time,</translation>
    </message>
    <message>
        <source>- temps de réponse à un échelon de charge de 0 à 100%: temps que met l&apos;alimentation pour</source>
        <translation>- response time to a load step from 0 to 100%: the time the supply takes to</translation>
    </message>
    <message>
        <source>retrouver sa tension de sortie nominale.</source>
        <translation>return to its nominal output voltage.</translation>
    </message>
    <message>
        <source>Il existe deux principaux types d&apos;alimentations:</source>
        <translation>There are two main types of power supply:</translation>
    </message>
    <message>
        <source>- les alimentations linéaires,</source>
        <translation>- linear power supplies,</translation>
    </message>
    <message>
        <source>- les alimentations à découpage.</source>
        <translation>- switch-mode power supplies.</translation>
    </message>
    <message>
        <source>Leur domaine d&apos;emploi est très vaste...</source>
        <translation>They are used very widely...</translation>
    </message>
    <message>
        <source>CET ORDINATEUR CONTIENT UNE   ALIMENTATION   A   DECOUPAGE !</source>
        <translation>THIS COMPUTER CONTAINS A   SWITCH-MODE   POWER   SUPPLY !</translation>
    </message>
    <message>
        <source>Etude comparative des alimentations linéaires et des alimentations à découpage</source>
        <translation>Linear and switch-mode power supplies compared</translation>
    </message>
    <message>
        <source>Les alimentations à découpage ont un meilleur rendement que les alimentations linéaires,</source>
        <translation>Switch-mode power supplies are more efficient than linear power supplies,</translation>
    </message>
    <message>
        <source>car leurs composants fonctionnent en commutation.</source>
        <translation>because their components work as switches.</translation>
    </message>
    <message>
        <source>La puissance dissipée dans les interrupteurs commandés est réduite (tension faible</source>
        <translation>The power dissipated in the controlled switches is small (low voltage</translation>
    </message>
    <message>
        <source>à l&apos;état passant, courant faible à l&apos;état bloqué): le dissipateur thermique est plus petit.</source>
        <translation>when on, low current when off): the heat sink is smaller.</translation>
    </message>
    <message>
        <source>Une fréquence de fonctionnement élevée, en général supérieure aux fréquences</source>
        <translation>A high operating frequency, usually above the audible range</translation>
    </message>
    <message>
        <source>audibles (20KHz), réduit les dimensions du filtre de sortie.</source>
        <translation>(20KHz), reduces the size of the output filter.</translation>
    </message>
    <message>
        <source>Le transformateur d&apos;isolement, qui travaille à fréquence élevée, voit son volume</source>
        <translation>The isolating transformer, working at a high frequency, is made</translation>
    </message>
    <message>
        <source>réduit dans des proportions considérables.</source>
        <translation>considerably smaller.</translation>
    </message>
    <message>
        <source>Cependant, les alimentations à découpage peuvent générer un  « bruit »  important, interdisant leur</source>
        <translation>However, switch-mode power supplies can generate a lot of  &quot;noise&quot;,  which rules out their</translation>
    </message>
    <message>
        <source>emploi dans certains domaines.</source>
        <translation>use in some fields.</translation>
    </message>
    <message>
        <source>Voir aussi  la rubrique:  « Transformateur pour alimentation à découpage» .</source>
        <translation>See also the topic:  &quot;Transformer for a switch-mode power supply&quot;.</translation>
    </message>
    <message>
        <source>Structure d&apos;une alimentation linéaire régulée en tension</source>
        <translation>Structure of a regulated linear power supply</translation>
    </message>
    <message>
        <source>La structure d&apos;une alimentation linéaire est la suivante:</source>
        <translation>The structure of a linear power supply is as follows:</translation>
    </message>
    <message>
        <source>Transformateur            Redresseur                   Filtre                     Régulateur                  Charge</source>
        <translation>  Transformer                  Rectifier                     Filter                      Regulator                     Load</translation>
    </message>
    <message>
        <source>Fonctionnement du régulateur:</source>
        <translation>How the regulator works:</translation>
    </message>
    <message>
        <source>Entrée                                          Sortie</source>
        <translation>Input                                            Output</translation>
    </message>
    <message>
        <source>Masse</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>   Une fraction de la tension de sortie est comparée à une tension de référence Ref; la différence est amplifiée par A. Le transistor T, qui travaille en régime linéaire, conduit plus ou moins et maintient ainsi la tension de sortie constante, dans des limites données de tension d&apos;entrée et de charge.</source>
        <translation>   A fraction of the output voltage is compared with a reference voltage Ref; the difference is amplified by A. The transistor T, working in its linear region, conducts more or less and so keeps the output voltage constant, within given limits of input voltage and load.</translation>
    </message>
    <message>
        <source>Alimentation linéaire à régulateur de tension intégré</source>
        <translation>Linear power supply with an integrated voltage regulator</translation>
    </message>
    <message>
        <source>RG est un régulateur de tension intégré.</source>
        <translation>RG is an integrated voltage regulator.</translation>
    </message>
    <message>
        <source>La tension d&apos;entrée maximale  Ve(max)  est de l&apos;ordre de 35 à 40v; la tension d&apos;entrée minimale</source>
        <translation>The maximum input voltage  Ve(max)  is about 35 to 40V; the minimum input voltage</translation>
    </message>
    <message>
        <source>assurant une bonne régulation est  Ve(min) = Vs + 3v  (15v pour un régulateur 12v, 8v pour un 5v).</source>
        <translation>for good regulation is  Ve(min) = Vs + 3V  (15V for a 12V regulator, 8V for a 5V one).</translation>
    </message>
    <message>
        <source>Les régulateurs à tension fixe (positive ou négative) existent en 5, 6, 8, 10, 12, 15, 18 et 24v;</source>
        <translation>Fixed-voltage regulators (positive or negative) exist for 5, 6, 8, 10, 12, 15, 18 and 24V;</translation>
    </message>
    <message>
        <source>certains ont une tension de sortie réglable (par exemple entre 1,2v et 32v).</source>
        <translation>some have an adjustable output voltage (for example between 1.2V and 32V).</translation>
    </message>
    <message>
        <source>Le courant de base  ib  est négligeable devant  iE  et  iS,  d&apos;où  iE = iS;  le courant de sortie,</source>
        <translation>The base current  ib  is negligible compared with  iE  and  iS,  hence  iE = iS;  the output current,</translation>
    </message>
    <message>
        <source>généralement de 1A, peut atteindre 5A pour certains modèles.</source>
        <translation>usually 1A, can reach 5A for some models.</translation>
    </message>
    <message>
        <source>La plupart des régulateurs intégrés ont une protection thermique interne.  iE  étant constant,</source>
        <translation>Most integrated regulators have internal thermal protection.  Since  iE  is constant,</translation>
    </message>
    <message>
        <source>la puissance dissipée dans le régulateur est  Ve(moy).iE - Vs.iS = ( Ve(moy) - Vs) iS ;</source>
        <translation>the power dissipated in the regulator is  Ve(avg).iE - Vs.iS = ( Ve(avg) - Vs) iS ;</translation>
    </message>
    <message>
        <source>un dissipateur thermique est souvent nécessaire.</source>
        <translation>a heat sink is often needed.</translation>
    </message>
    <message>
        <source>C1 et C2 sont des condensateur de « découplage » , placés le plus près possible du régulateur. Leur capacité varie</source>
        <translation>C1 and C2 are &quot;decoupling&quot; capacitors, placed as close as possible to the regulator. Their capacitance ranges</translation>
    </message>
    <message>
        <source>de 100nF à 1µF.</source>
        <translation>from 100nF to 1µF.</translation>
    </message>
    <message>
        <source>Le régulateur  RG  est choisi d&apos;après la tension  Vs  et le courant  iS  du cahier des</source>
        <translation>The regulator  RG  is chosen from the voltage  Vs  and the current  iS  of the</translation>
    </message>
    <message>
        <source>charges (5v, 1A) : la référence  MCT7805CT  délivre  5v  à  ±5%   et un courant de sortie pouvant atteindre  1,5A.</source>
        <translation>requirements (5V, 1A): the part  MCT7805CT  delivers  5V  within  ±5%   and an output current of up to  1.5A.</translation>
    </message>
    <message>
        <source>Le transformateur et le condensateur sont dimensionnés conjointement:</source>
        <translation>The transformer and the capacitor are sized together:</translation>
    </message>
    <message>
        <source>- la tension d&apos;entrée du régulateur doit être comprise entre  8v  et  35v,</source>
        <translation>- the input voltage of the regulator must lie between  8V  and  35V,</translation>
    </message>
    <message>
        <source>- une tension secondaire  Vt  trop élevée conduit à une puissance dissipée excessive dans</source>
        <translation>- too high a secondary voltage  Vt  leads to excessive power dissipation in</translation>
    </message>
    <message>
        <source>le régulateur (puissance dissipée  ( Ve(moy) - Vs ).iS,  Ve(moy)  étant d&apos;autant plus grande</source>
        <translation>the regulator (power dissipated  ( Ve(avg) - Vs ).iS,  Ve(avg)  being larger</translation>
    </message>
    <message>
        <source>que  Vt  est grande),</source>
        <translation>as  Vt  is larger),</translation>
    </message>
    <message>
        <source>- une tension  Vt  trop faible impose un condensateur  C  de forte capacité et conduit</source>
        <translation>- too low a voltage  Vt  calls for a large capacitance  C  and leads</translation>
    </message>
    <message>
        <source>à surdimensionner la puissance du transformateur.</source>
        <translation>to an oversized transformer.</translation>
    </message>
    <message>
        <source>On obtient un compromis avec  Ve(min) = 70% Ve(max);  en prenant  Ve(min) = 9v  (pour une</source>
        <translation>A good compromise is  Ve(min) = 70% Ve(max);  taking  Ve(min) = 9V  (for a</translation>
    </message>
    <message>
        <source>variation du réseau de -10%), on a  Ve(max) = 9 × 100 / 70 = 13v.</source>
        <translation>mains variation of -10%), we get  Ve(max) = 9 × 100 / 70 = 13V.</translation>
    </message>
    <message>
        <source>Avec une chute de tension de 1,5v dans le redresseur, la tension crête du transformateur</source>
        <translation>With a voltage drop of 1.5V in the rectifier, the peak voltage of the transformer</translation>
    </message>
    <message>
        <source>est de 14,5v et sa valeur efficace  14,5 / 1,41 = 10v;  on peut choisir un transformateur dont la</source>
        <translation>is 14.5V and its rms value  14.5 / 1.41 = 10V;  a transformer with a secondary voltage</translation>
    </message>
    <message>
        <source>tension secondaire est  9v  ou  12v.</source>
        <translation>of  9V  or  12V  can be chosen.</translation>
    </message>
    <message>
        <source>Structure d&apos;une alimentation linéaire : transformateur, redresseur, filtre, régulateur, charge</source>
        <translation>Structure of a linear power supply: transformer, rectifier, filter, regulator, load</translation>
    </message>
    <message>
        <source>Schéma simplifié du régulateur série : transistor T, amplificateur A, référence Ref et pont diviseur</source>
        <translation>Simplified diagram of the series regulator: transistor T, amplifier A, reference Ref and voltage divider</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Alimentation      </source>
        <translation>Power supply      </translation>
    </message>
    <message>
        <source>Généralités</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Alimentation linéaire</source>
        <translation>Linear power supply</translation>
    </message>
    <message>
        <source>Alimentation à découpage</source>
        <translation>Switch-mode power supply</translation>
    </message>
    <message>
        <source>Etude comparative</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Transformateur      </source>
        <translation>Transformer      </translation>
    </message>
    <message>
        <source>Pour alimentation linéaire</source>
        <translation>For a linear power supply</translation>
    </message>
    <message>
        <source>Pour alimentation à découpage</source>
        <translation>For a switch-mode power supply</translation>
    </message>
    <message>
        <source>Redresseur      </source>
        <translation>Rectifier      </translation>
    </message>
    <message>
        <source>Simple alternance</source>
        <translation>Half-wave</translation>
    </message>
    <message>
        <source>Double alternance</source>
        <translation>Full-wave</translation>
    </message>
    <message>
        <source>Par pont de Graetz</source>
        <translation>With a bridge (Graetz) rectifier</translation>
    </message>
    <message>
        <source>Par transformateur à point milieu</source>
        <translation>With a centre-tapped transformer</translation>
    </message>
    <message>
        <source>Filtre      </source>
        <translation>Filter      </translation>
    </message>
    <message>
        <source>Condensateur de filtrage</source>
        <translation>Smoothing capacitor</translation>
    </message>
    <message>
        <source>Filtre  L - C</source>
        <translation>L - C  filter</translation>
    </message>
    <message>
        <source>Dissipateur     </source>
        <translation>Heat sink     </translation>
    </message>
    <message>
        <source>A propos...      </source>
        <translation>About...      </translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Tarvelon</source>
        <translation>Tarvelon</translation>
    </message>
    <message>
        <source>Quitter le programme</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Alimentations </source>
        <translation>Power supplies </translation>
    </message>
</context>
<context>
    <name>Msge</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Message d&apos;erreur</source>
        <translation> Error message</translation>
    </message>
    <message>
        <source>Symbole d&apos;arrêt</source>
        <translation>Stop symbol</translation>
    </message>
</context>
<context>
    <name>Oscillo</name>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Oscillogrammes de vos valeurs</source>
        <translation>Waveforms of your values</translation>
    </message>
    <message>
        <source>%1;  C = %2 µF,  R = %3 ohm(s)  (iR(moy) = %4 A).</source>
        <translation>%1;  C = %2 µF,  R = %3 ohm(s)  (iR(avg) = %4 A).</translation>
    </message>
    <message>
        <source>Vr(max) = %1 V,  Vr(min) = %2 V  (calcul: %3 V),  ondulation crête à crête: %4 V.</source>
        <translation>Vr(max) = %1 V,  Vr(min) = %2 V  (calculated: %3 V),  peak-to-peak ripple: %4 V.</translation>
    </message>
    <message>
        <source>Les diodes conduisent jusqu&apos;à  t0 = %1 ms  après le sommet E,  puis C se décharge dans R jusqu&apos;en F:</source>
        <translation>The diodes conduct until  t0 = %1 ms  after peak E,  then C discharges into R down to F:</translation>
    </message>
    <message>
        <source>td = %1 ms  (calcul: %2 ms);  C se recharge ensuite le long de la sinusoïde jusqu&apos;au sommet G,  %3 ms  après E.</source>
        <translation>td = %1 ms  (calculated: %2 ms);  C then recharges along the sine wave up to peak G,  %3 ms  after E.</translation>
    </message>
    <message>
        <source>Vr(min) s&apos;écarte de %1 % du calcul: la capacité affichée, coupée au µF, est plus faible que celle calculée (%2 µF).</source>
        <translation>Vr(min) is %1 % off the calculation: the capacitance shown, cut to the µF, is below the calculated one (%2 µF).</translation>
    </message>
    <message>
        <source>Ondulation forte: la décharge commence nettement après le sommet, et Vr(min) s&apos;écarte de %1 % de la valeur calculée.</source>
        <translation>Large ripple: the discharge starts well after the peak, and Vr(min) is %1 % off the calculated value.</translation>
    </message>
    <message>
        <source>tension redressée (sans C)</source>
        <translation>rectified voltage (no C)</translation>
    </message>
    <message>
        <source>Vr, aux bornes de C</source>
        <translation>Vr, across C</translation>
    </message>
    <message>
        <source>iL:  moyenne  IL = %1 A,  de %2 A à %3 A  (ondulation crête à crête: %4 A);  conduction continue.</source>
        <translation>iL:  average  IL = %1 A,  %2 A to %3 A  (peak-to-peak ripple: %4 A);  continuous conduction.</translation>
    </message>
    <message>
        <source>iL:  moyenne  IL = %1 A,  de %2 A à %3 A  (ondulation crête à crête: %4 A);  iL s&apos;annule: conduction discontinue.</source>
        <translation>iL:  average  IL = %1 A,  %2 A to %3 A  (peak-to-peak ripple: %4 A);  iL falls to zero: discontinuous conduction.</translation>
    </message>
    <message>
        <source>Vr:  moyenne %1 V,  ondulation crête à crête %2 V,  soit %3 %  (demandé: %4 %),  agrandie %5 fois sur le dessin.</source>
        <translation>Vr:  average %1 V,  peak-to-peak ripple %2 V,  i.e. %3 %  (required: %4 %),  magnified %5 times in the drawing.</translation>
    </message>
    <message>
        <source>Vr:  moyenne %1 V,  ondulation crête à crête %2 V,  soit %3 %  (demandé: %4 %),  à l&apos;échelle de V sur le dessin.</source>
        <translation>Vr:  average %1 V,  peak-to-peak ripple %2 V,  i.e. %3 %  (required: %4 %),  drawn to the same scale as V.</translation>
    </message>
    <message>
        <source>%1;  L = %2 µH,  C = %3 µF,  charge  R = %4 ohm(s).</source>
        <translation>%1;  L = %2 µH,  C = %3 µF,  load  R = %4 ohm(s).</translation>
    </message>
    <message>
        <source>V:  V(crête) = %1 V,  f = %2 Hz,  moyenne %3 V.</source>
        <translation>V:  V(peak) = %1 V,  f = %2 Hz,  average %3 V.</translation>
    </message>
    <message>
        <source>Le calcul ne garde que le fondamental de V et suppose  L C w² très grand devant 1;  ici  L C w² = %1.</source>
        <translation>The calculation uses only the fundamental of V and takes  L C w² much greater than 1;  here  L C w² = %1.</translation>
    </message>
    <message>
        <source>V (V),  à l&apos;entrée du filtre</source>
        <translation>V (V),  at the filter input</translation>
    </message>
    <message>
        <source>valeur moyenne %1 V</source>
        <translation>average value %1 V</translation>
    </message>
    <message>
        <source>V(crête) = %1 V</source>
        <translation>V(peak) = %1 V</translation>
    </message>
    <message>
        <source>iL (A),  dans l&apos;inductance</source>
        <translation>iL (A),  in the inductor</translation>
    </message>
    <message>
        <source>Vr (V),  ondulation agrandie %1 fois</source>
        <translation>Vr (V),  ripple magnified %1 times</translation>
    </message>
    <message>
        <source>jonction</source>
        <translation>junction</translation>
    </message>
    <message>
        <source>boîtier</source>
        <translation>case</translation>
    </message>
    <message>
        <source>dissipateur</source>
        <translation>heat sink</translation>
    </message>
    <message>
        <source>air ambiant</source>
        <translation>ambient air</translation>
    </message>
    <message>
        <source>Pth = %1 W  traverse  RthJ-C = %2,  RthC-R = %3,  Rthi = %4  et  RthR-A = %5 °C/W,  la résistance requise du dissipateur.</source>
        <translation>Pth = %1 W  flows through  RthJ-C = %2,  RthC-R = %3,  Rthi = %4  and  RthR-A = %5 °C/W,  the required heat sink Rth.</translation>
    </message>
    <message>
        <source>Chacune abaisse la température de  Pth %1 Rth:  %2,  %3,  %4  et  %5 °C,  en tout  %6 °C.</source>
        <translation>Each one lowers the temperature by  Pth %1 Rth:  %2,  %3,  %4  and  %5 °C,  %6 °C  in all.</translation>
    </message>
    <message>
        <source>Températures:  Tj = %1 °C (jonction),  Tc = %2 °C (boîtier),  Tr = %3 °C (dissipateur),  Ta = %4 °C (air).</source>
        <translation>Temperatures:  Tj = %1 °C (junction),  Tc = %2 °C (case),  Tr = %3 °C (heat sink),  Ta = %4 °C (air).</translation>
    </message>
    <message>
        <source>Ta plus les quatre chutes donne  Tj = %1 °C  (Tjmax = %2 °C).</source>
        <translation>Ta plus the four drops gives  Tj = %1 °C  (Tjmax = %2 °C).</translation>
    </message>
    <message>
        <source>Un dissipateur de résistance plus faible que RthR-A garde la jonction plus froide.</source>
        <translation>A heat sink with a lower thermal resistance than RthR-A keeps the junction cooler.</translation>
    </message>
    <message>
        <source>T (°C),  le long du chemin de la chaleur</source>
        <translation>T (°C),  along the heat path</translation>
    </message>
    <message>
        <source>requise</source>
        <translation>required</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Impossible d&apos;écrire le fichier « %1 ».</source>
        <translation>Cannot write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image de la fenêtre</source>
        <translation>Save the image of the window</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Le format du fichier « %1 » n&apos;est pas connu : choisir PDF, SVG ou PNG.</source>
        <translation>The file format of &quot;%1&quot; is not known: choose PDF, SVG or PNG.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer.</source>
        <translation>Printing could not start.</translation>
    </message>
    <message>
        <source>Enregistrer la page</source>
        <translation>Save the page</translation>
    </message>
    <message>
        <source>Enregistrer le livret</source>
        <translation>Save the booklet</translation>
    </message>
    <message>
        <source>La fenêtre telle qu&apos;elle apparaît</source>
        <translation>The window as it looks</translation>
    </message>
    <message>
        <source>Imprimer le sujet...</source>
        <translation>Print the topic...</translation>
    </message>
    <message>
        <source>Enregistrer le sujet en PDF...</source>
        <translation>Save the topic as PDF...</translation>
    </message>
    <message>
        <source>Imprimer le cours complet...</source>
        <translation>Print the whole course...</translation>
    </message>
    <message>
        <source>Enregistrer le cours complet en PDF...</source>
        <translation>Save the whole course as PDF...</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Condensateurs industriels</source>
        <translation>Industrial capacitors</translation>
    </message>
    <message>
        <source>Dissipateurs industriels</source>
        <translation>Industrial heat sinks</translation>
    </message>
    <message>
        <source>Transformateurs pour alimentations à découpage</source>
        <translation>Transformers for switch-mode power supplies</translation>
    </message>
    <message>
        <source>Alimentation à découpage industrielle</source>
        <translation>Industrial switch-mode power supply</translation>
    </message>
    <message>
        <source>Alimentation linéaire industrielle</source>
        <translation>Industrial linear power supply</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Photographie de condensateurs industriels</source>
        <translation>Photograph of industrial capacitors</translation>
    </message>
    <message>
        <source>Photographie de composants pour filtres industriels</source>
        <translation>Photograph of components for industrial filters</translation>
    </message>
    <message>
        <source>Photographie de transformateurs industriels</source>
        <translation>Photograph of industrial transformers</translation>
    </message>
    <message>
        <source>Photographie de redresseurs industriels</source>
        <translation>Photograph of industrial rectifiers</translation>
    </message>
    <message>
        <source>Photographie de dissipateurs industriels</source>
        <translation>Photograph of industrial heat sinks</translation>
    </message>
    <message>
        <source>Photographie de circuits magnétiques et de transformateurs pour alimentations à découpage</source>
        <translation>Photograph of magnetic cores and transformers for switch-mode power supplies</translation>
    </message>
    <message>
        <source>Photographie d&apos;une alimentation à découpage industrielle</source>
        <translation>Photograph of an industrial switch-mode power supply</translation>
    </message>
    <message>
        <source>Photographie d&apos;une alimentation linéaire industrielle</source>
        <translation>Photograph of an industrial linear power supply</translation>
    </message>
</context>
<context>
    <name>Redress</name>
    <message>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Oscillogrammes</source>
        <translation>Waveforms</translation>
    </message>
    <message>
        <source>Choix du redresseur</source>
        <translation>Choosing the rectifier</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension 5V - 1A</source>
        <translation>Regulated linear power supply 5V - 1A</translation>
    </message>
    <message>
        <source>Redresseurs industriels</source>
        <translation>Industrial rectifiers</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Redresseur simple alternance</source>
        <translation>Half-wave rectifier</translation>
    </message>
    <message>
        <source>Redresseur double alternance (pont de Graetz)</source>
        <translation>Full-wave rectifier (Graetz bridge)</translation>
    </message>
    <message>
        <source>Redresseur double alternance (transformateur à point milieu)</source>
        <translation>Full-wave rectifier (centre-tapped transformer)</translation>
    </message>
    <message>
        <source> On néglige la tension de seuil de la diode.</source>
        <translation> The forward voltage of the diode is neglected.</translation>
    </message>
    <message>
        <source>  i(crête) = Vt(crête) / R</source>
        <translation>  i(peak) = Vt(peak) / R</translation>
    </message>
    <message>
        <source>  Vr(moy) = Vt(crête) / 3,14</source>
        <translation>  Vr(avg) = Vt(peak) / 3.14</translation>
    </message>
    <message>
        <source> La diode doit tenir:</source>
        <translation> The diode must withstand:</translation>
    </message>
    <message>
        <source>  - une tension inverse égale à:  Vt(crête),</source>
        <translation>  - a reverse voltage equal to:  Vt(peak),</translation>
    </message>
    <message>
        <source>  - un courant moyen égal à:  Vr(moy) / R,</source>
        <translation>  - an average current equal to:  Vr(avg) / R,</translation>
    </message>
    <message>
        <source> On néglige la tension de seuil des diodes.</source>
        <translation> The forward voltage of the diodes is neglected.</translation>
    </message>
    <message>
        <source>  iR(crête) = Vt(crête) / R</source>
        <translation>  iR(peak) = Vt(peak) / R</translation>
    </message>
    <message>
        <source>  Vr(moy) = 2 x Vt(crête) / 3,14</source>
        <translation>  Vr(avg) = 2 x Vt(peak) / 3.14</translation>
    </message>
    <message>
        <source> Une diode doit tenir:</source>
        <translation> Each diode must withstand:</translation>
    </message>
    <message>
        <source>  iR(crête) = Va(crête) / R </source>
        <translation>  iR(peak) = Va(peak) / R </translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation>Requirements:</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation>Regulated linear power supply</translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation>Output voltage  Vs:  +5V  +/- 0.25V</translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation>Maximum output current  iS:  1A</translation>
    </message>
    <message>
        <source>réseau</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation>230V / 50Hz</translation>
    </message>
    <message>
        <source>Le transformateur abaisse la tension du réseau: il délivre au secondaire  Vt = 9v  efficaces.</source>
        <translation>The transformer steps the mains voltage down: its secondary delivers  Vt = 9V  rms.</translation>
    </message>
    <message>
        <source>Un redresseur double alternance est préférable: la tension redressée ondule moins,</source>
        <translation>A full-wave rectifier is better: the rectified voltage has less ripple,</translation>
    </message>
    <message>
        <source>ce qui permet de réduire la capacité du condensateur de filtrage. Le pont de Graetz se</source>
        <translation>which allows a smaller smoothing capacitor. The Graetz bridge needs</translation>
    </message>
    <message>
        <source>contente d&apos;un enroulement secondaire simple, sans point milieu; mais deux diodes conduisent</source>
        <translation>only a plain secondary winding, with no centre tap; but two diodes conduct</translation>
    </message>
    <message>
        <source>à la fois, et sa chute de tension est double de celle du montage à point milieu.</source>
        <translation>at a time, and its voltage drop is twice that of the centre-tapped circuit.</translation>
    </message>
    <message>
        <source>Chaque diode doit supporter:</source>
        <translation>Each diode must withstand:</translation>
    </message>
    <message>
        <source>- un courant moyen  iD = iS / 2 = 0,5A</source>
        <translation>- an average current  iD = iS / 2 = 0.5A</translation>
    </message>
    <message>
        <source>- des courants de crête et efficace d&apos;autant plus élevés que la capacité de  C  est grande.</source>
        <translation>- peak and rms currents that grow with the capacitance of  C.</translation>
    </message>
    <message>
        <source>Redresseur</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>  Vt(crête) = 1,41 × Vt(eff)</source>
        <translation>  Vt(peak) = 1.41 × Vt(rms)</translation>
    </message>
    <message>
        <source>  - un courant efficace égal à:  1,57 × i(moy),</source>
        <translation>  - an rms current equal to:  1.57 × i(avg),</translation>
    </message>
    <message>
        <source>  - un courant de crête répétitif égal à:  3,14 × i(moy).</source>
        <translation>  - a repetitive peak current equal to:  3.14 × i(avg).</translation>
    </message>
    <message>
        <source>  - un courant moyen égal à:  Vr(moy) / (2 × R),</source>
        <translation>  - an average current equal to:  Vr(avg) / (2 × R),</translation>
    </message>
    <message>
        <source>  - un courant efficace égal à:  0,78 × i(moy),</source>
        <translation>  - an rms current equal to:  0.78 × i(avg),</translation>
    </message>
    <message>
        <source>  - un courant de crête répétitif égal à:  1,57 × i(moy).</source>
        <translation>  - a repetitive peak current equal to:  1.57 × i(avg).</translation>
    </message>
    <message>
        <source>  Va(crête) = Vb(crête) = 1,41 × Va(eff) = 1,41 × Vb(eff)</source>
        <translation>  Va(peak) = Vb(peak) = 1.41 × Va(rms) = 1.41 × Vb(rms)</translation>
    </message>
    <message>
        <source>  Vr(moy) = 2 × Va(crête) / 3,14</source>
        <translation>  Vr(avg) = 2 × Va(peak) / 3.14</translation>
    </message>
    <message>
        <source>  - une tension inverse égale à:  2 × Va(crête),</source>
        <translation>  - a reverse voltage equal to:  2 × Va(peak),</translation>
    </message>
    <message>
        <source>  - un courant efficace égal à:  0,78 × iR(moy),</source>
        <translation>  - an rms current equal to:  0.78 × iR(avg),</translation>
    </message>
    <message>
        <source>  - un courant de crête répétitif égal à:  1,57 × iR(moy).</source>
        <translation>  - a repetitive peak current equal to:  1.57 × iR(avg).</translation>
    </message>
    <message>
        <source>- une tension inverse  -Vd = 1,41 × Vt + 10% = 14v</source>
        <translation>- a reverse voltage  -Vd = 1.41 × Vt + 10% = 14V</translation>
    </message>
    <message>
        <source>Schéma du redresseur simple alternance</source>
        <translation>Diagram of the half-wave rectifier</translation>
    </message>
    <message>
        <source>Schéma du redresseur en pont de Graetz</source>
        <translation>Diagram of the Graetz bridge rectifier</translation>
    </message>
    <message>
        <source>Schéma du redresseur à transformateur à point milieu</source>
        <translation>Diagram of the rectifier with a centre-tapped transformer</translation>
    </message>
    <message>
        <source>Cadre des oscillogrammes, encore vide</source>
        <translation>Frame of the waveforms, still empty</translation>
    </message>
    <message>
        <source>Afficher les oscillogrammes</source>
        <translation>Show the waveforms</translation>
    </message>
    <message>
        <source>Oscillogrammes du redresseur simple alternance</source>
        <translation>Waveforms of the half-wave rectifier</translation>
    </message>
    <message>
        <source>Oscillogrammes du redresseur en pont de Graetz</source>
        <translation>Waveforms of the Graetz bridge rectifier</translation>
    </message>
    <message>
        <source>Oscillogrammes du redresseur à transformateur à point milieu</source>
        <translation>Waveforms of the rectifier with a centre-tapped transformer</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Formes d&apos;onde des principaux signaux : redressé monophasé double alternance, triphasé simple alternance, triphasé double alternance et signal carré</source>
        <translation>Waveforms of the main signals: single-phase full-wave rectified, three-phase half-wave, three-phase full-wave and square wave</translation>
    </message>
    <message>
        <source>Convention des points d&apos;un transformateur : ie entre par le point du primaire, is sort par le point du secondaire</source>
        <translation>Dot convention of a transformer: ie flows in at the dot of the primary, is flows out at the dot of the secondary</translation>
    </message>
    <message>
        <source>Vos oscillogrammes</source>
        <translation>Your waveforms</translation>
    </message>
</context>
<context>
    <name>Tarvelon</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TARVELON</source>
        <translation>TARVELON</translation>
    </message>
    <message>
        <source>Logo des Éditions Tarvelon</source>
        <translation>Logo of Tarvelon Editions</translation>
    </message>
</context>
<context>
    <name>TransHF</name>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>Convention utilisée pour les transformateurs</source>
        <translation>Convention used for transformers</translation>
    </message>
    <message>
        <source>Intérêt</source>
        <translation>Why switch?</translation>
    </message>
    <message>
        <source>Intérêt du découpage</source>
        <translation>Why switching at high frequency pays</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Alimentation de type Flyback</source>
        <translation>Flyback power supply</translation>
    </message>
    <message>
        <source>Circuits magnétiques et transformateurs industriels</source>
        <translation>Industrial magnetic cores and transformers</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>          Un transformateur est constitué d&apos;un circuit magnétique qui canalise le flux. Pour limiter les pertes,</source>
        <translation>          A transformer is made of a magnetic circuit that carries the flux. To limit the losses,</translation>
    </message>
    <message>
        <source>     le circuit magnétique est en ferrite: poudre de fer agglomérée et pressée.</source>
        <translation>     the magnetic circuit is made of ferrite: sintered, pressed iron powder.</translation>
    </message>
    <message>
        <source>          L&apos;enroulement primaire (n1 spires) crée un flux variable,</source>
        <translation>          The primary winding (n1 turns) creates a varying flux,</translation>
    </message>
    <message>
        <source>     qui induit dans l&apos;enroulement secondaire (n2 spires)</source>
        <translation>     which induces in the secondary winding (n2 turns)</translation>
    </message>
    <message>
        <source>          Les enroulements sont bobinés avec du fil de cuivre émaillé,</source>
        <translation>          The windings are wound with enamelled copper wire,</translation>
    </message>
    <message>
        <source>     parfois divisé pour neutraliser  l&apos;effet de « peau », sur une carcasse isolante.</source>
        <translation>     sometimes stranded to counter the &quot;skin&quot; effect, on an insulating bobbin.</translation>
    </message>
    <message>
        <source>          Les couches de spires peuvent être séparées par des isolants.</source>
        <translation>          The layers of turns can be separated by insulation.</translation>
    </message>
    <message>
        <source>Transformateurs pour alimentation à découpage</source>
        <translation>Transformers for switch-mode power supplies</translation>
    </message>
    <message>
        <source>     avec:             Bmax: valeur admissible de l&apos;induction dans le circuit magnétique,</source>
        <translation>     where:           Bmax: allowable flux density in the magnetic circuit,</translation>
    </message>
    <message>
        <source>                           f: fréquence de fonctionnement du transformateur,</source>
        <translation>                           f: operating frequency of the transformer,</translation>
    </message>
    <message>
        <source>                           S: section du circuit magnétique,</source>
        <translation>                           S: cross-section of the magnetic circuit,</translation>
    </message>
    <message>
        <source>                           N: nombre de spires de l&apos;enroulement considéré.</source>
        <translation>                           N: number of turns of the winding considered.</translation>
    </message>
    <message>
        <source> augmentent.</source>
        <translation> increase.</translation>
    </message>
    <message>
        <source>               avec:    Kh  et  Kf   constantes dépendant des tôles utilisées.</source>
        <translation>               where:  Kh  and  Kf constants that depend on the laminations used.</translation>
    </message>
    <message>
        <source>   Les tôles feuilletées d&apos;un transformateur 50Hz ne suffisent plus: on utilise un circuit</source>
        <translation>   The laminations of a 50Hz transformer are no longer enough: a magnetic</translation>
    </message>
    <message>
        <source> magnétique en ferrite, poudre de fer agglomérée et pressée, qui ne permet pas des inductions très</source>
        <translation> core of ferrite, sintered and pressed iron powder, is used, which does not allow very high flux</translation>
    </message>
    <message>
        <source> élevées: 0,1T en moyenne. L&apos;augmentation de la fréquence permet cependant une diminution</source>
        <translation> densities: 0.1T on average. Raising the frequency still makes the transformer</translation>
    </message>
    <message>
        <source> importante du volume du transformateur: le passage de 50Hz à 50KHz, avec une</source>
        <translation> much smaller: going from 50Hz to 50KHz, with a</translation>
    </message>
    <message>
        <source> une réduction de l&apos;encombrement de l&apos;ordre de 10, à puissance égale.</source>
        <translation> a size about 10 times smaller, for the same power.</translation>
    </message>
    <message>
        <source>   Remarque: la relation de Boucherot est vraie en sinusoïdal. Or, le primaire est soumis à</source>
        <translation>   Note: the transformer EMF equation holds for sine waves. Yet the primary is driven by</translation>
    </message>
    <message>
        <source> une tension rectangulaire; le raisonnement reste valable car le fondamental est de</source>
        <translation> a square-wave voltage; the reasoning still holds because the fundamental has the</translation>
    </message>
    <message>
        <source>Transformateur pour alimentation à découpage</source>
        <translation>Transformer for a switch-mode power supply</translation>
    </message>
    <message>
        <source>     une F.E.M.  V2 = V1 × n2 / n1.</source>
        <translation>     an E.M.F.  V2 = V1 × n2 / n1.</translation>
    </message>
    <message>
        <source>          La puissance  V1 × i1  est transmise avec un très bon rendement:</source>
        <translation>          The power  V1 × i1  is transferred with a very high efficiency:</translation>
    </message>
    <message>
        <source>   Dans un transformateur, la tension est donnée par la relation de Boucherot:  V(eff) = 4,44×Bmax×f×S×N </source>
        <translation>   In a transformer, the voltage is given by the transformer EMF equation:  V(rms) = 4.44×Bmax×f×S×N </translation>
    </message>
    <message>
        <source>   Pour diminuer le terme S × N  (encombrement), on augmente la fréquence  f . Mais, les pertes fer</source>
        <translation>   To reduce the product  S × N  (the size), the frequency  f  is raised. But the core losses</translation>
    </message>
    <message>
        <source>     Rappel:          pertes par hystérésis = Kh × f × Bmax ²</source>
        <translation>     Remember:    hysteresis losses = Kh × f × Bmax ²</translation>
    </message>
    <message>
        <source>                           pertes par courants de Foucault = Kf × f ² × Bmax ²</source>
        <translation>                           eddy-current losses = Kf × f ² × Bmax ²</translation>
    </message>
    <message>
        <source> induction de 0,1T au lieu de 1T, divise le produit  S × N  par 100, ce qui conduit à</source>
        <translation> flux density of 0.1T instead of 1T, divides the product  S × N  by 100, which leads to</translation>
    </message>
    <message>
        <source> fréquence  f  et les harmoniques de fréquence  3 × f,  5 × f,  7 × f...</source>
        <translation> frequency  f  and the harmonics the frequencies  3 × f,  5 × f,  7 × f...</translation>
    </message>
</context>
<context>
    <name>Transfo</name>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>Convention utilisée pour les transformateurs</source>
        <translation>Convention used for transformers</translation>
    </message>
    <message>
        <source>Détermination</source>
        <translation>Sizing</translation>
    </message>
    <message>
        <source>Détermination d&apos;un transformateur</source>
        <translation>Sizing a transformer</translation>
    </message>
    <message>
        <source>Calculs</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcul d&apos;un transformateur de puissance inférieure à 1KVA</source>
        <translation>Calculate a transformer of less than 1KVA</translation>
    </message>
    <message>
        <source>Choix</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>Choix d&apos;un transformateur</source>
        <translation>Choosing a transformer</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation>Regulated linear power supply  5V - 1A</translation>
    </message>
    <message>
        <source>Transformateurs industriels</source>
        <translation>Industrial transformers</translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Flux</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Un transformateur comporte un circuit magnétique qui canalise le flux. Pour limiter les pertes par</source>
        <translation>A transformer has a magnetic circuit that carries the flux. To limit the losses due to</translation>
    </message>
    <message>
        <source>courants de Foucault, ce circuit est feuilleté: il est fait de tôles minces isolées entre elles par oxydation.</source>
        <translation>eddy currents, this circuit is laminated: it is made of thin sheets insulated from each other by oxidation.</translation>
    </message>
    <message>
        <source>Pour réduire les pertes par hystérésis, les tôles sont en acier au silicium ou en acier à grains orientés.</source>
        <translation>To reduce the hysteresis losses, the laminations are made of silicon steel or grain-oriented steel.</translation>
    </message>
    <message>
        <source>L&apos;enroulement primaire (n1 spires), relié à une source de tension   V1</source>
        <translation>The primary winding (n1 turns), connected to an AC voltage source   V1,</translation>
    </message>
    <message>
        <source>alternative, crée un flux alternatif qui induit dans l&apos;enroulement secondaire</source>
        <translation>creates an alternating flux that induces in the secondary winding</translation>
    </message>
    <message>
        <source>     (n2 spires) une F.E.M.  V2 = V1 × n2 / n1.</source>
        <translation>     (n2 turns) an E.M.F.  V2 = V1 × n2 / n1.</translation>
    </message>
    <message>
        <source>          La puissance  V1 × i1  est transmise avec un très bon rendement:</source>
        <translation>          The power  V1 × i1  is transferred with a very high efficiency:</translation>
    </message>
    <message>
        <source>Les enroulements primaire et secondaire sont bobinés en fil de cuivre émaillé sur une carcasse isolante. Les différentes</source>
        <translation>The primary and secondary windings are wound with enamelled copper wire on an insulating bobbin. The</translation>
    </message>
    <message>
        <source>couches de spires peuvent être séparées par des isolants.</source>
        <translation>layers of turns can be separated by insulation.</translation>
    </message>
    <message>
        <source>Dans le cas fréquent d&apos;un transformateur abaisseur, le primaire comporte plus de spires</source>
        <translation>In the common case of a step-down transformer, the primary has more turns</translation>
    </message>
    <message>
        <source>et un fil plus fin que le secondaire: sa résistance est donc plus élevée, propriété</source>
        <translation>and a finer wire than the secondary: its resistance is therefore higher, a property</translation>
    </message>
    <message>
        <source>très utile pour distinguer les enroulements !</source>
        <translation>that is very handy for telling the windings apart!</translation>
    </message>
    <message>
        <source>Transformateur pour alimentation linéaire</source>
        <translation>Transformer for a linear power supply</translation>
    </message>
    <message>
        <source>Dimensionnement d&apos;un transformateur   </source>
        <translation>Sizing a transformer   </translation>
    </message>
    <message>
        <source>Puissance apparente du transformateur                     P    (5 à 1000VA):</source>
        <translation>Apparent power of the transformer
P    (5 to 1000VA):</translation>
    </message>
    <message>
        <source>Valeur efficace de la tension secondaire                   V2    (6 à 48v):</source>
        <translation>RMS secondary voltage
V2    (6 to 48V):</translation>
    </message>
    <message>
        <source>Induction maximale                                                     B    (0,8 à 1,4 T):</source>
        <translation>Maximum flux density
B    (0.8 to 1.4 T):</translation>
    </message>
    <message>
        <source>Densité de courant admissible                                    d    (2 à 4 A/mm ²):</source>
        <translation>Allowable current density
d    (2 to 4 A/mm ²):</translation>
    </message>
    <message>
        <source>Résultats du dimensionnement du transformateur</source>
        <translation>Results of the transformer sizing</translation>
    </message>
    <message>
        <source>Puissance apparente :</source>
        <translation>Apparent power: </translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>Tension primaire :</source>
        <translation>Primary voltage:  </translation>
    </message>
    <message>
        <source>Tension secondaire :</source>
        <translation>Secondary voltage:</translation>
    </message>
    <message>
        <source>Fréquence :</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Induction :</source>
        <translation>Flux density:</translation>
    </message>
    <message>
        <source>Densité de courant :</source>
        <translation>Current density:   </translation>
    </message>
    <message>
        <source>A/mm ²</source>
        <translation>A/mm ²</translation>
    </message>
    <message>
        <source>Section du fer (noyau) :</source>
        <translation>Core cross-section:</translation>
    </message>
    <message>
        <source>cm ²</source>
        <translation>cm ²</translation>
    </message>
    <message>
        <source>Nombre de spires au primaire :</source>
        <translation>Primary turns:                   </translation>
    </message>
    <message>
        <source>spires</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>Nombre de spires au secondaire :</source>
        <translation>Secondary turns:              </translation>
    </message>
    <message>
        <source>Section du cuivre au primaire :</source>
        <translation>Primary copper cross-section:</translation>
    </message>
    <message>
        <source>mm ²</source>
        <translation>mm ²</translation>
    </message>
    <message>
        <source>Section du cuivre au secondaire :</source>
        <translation>Secondary copper cross-section:</translation>
    </message>
    <message>
        <source>          Le dimensionnement d&apos;un transformateur de puissance inférieure à   1KVA   peut se faire</source>
        <translation>          A transformer of less than   1KVA   can be sized</translation>
    </message>
    <message>
        <source>     de la façon suivante:</source>
        <translation>     as follows:</translation>
    </message>
    <message>
        <source>     - détermination de la section du fer (en cm ²) par la relation:  S = 1,2 × V¯P,</source>
        <translation>     - core cross-section (in cm ²) from the relation:  S = 1.2 × V¯P,</translation>
    </message>
    <message>
        <source>               P étant la puissance apparente du transformateur (en VA),</source>
        <translation>               P being the apparent power of the transformer (in VA),</translation>
    </message>
    <message>
        <source>     - détermination du nombre de spires au primaire par la relation de Boucherot:</source>
        <translation>     - number of primary turns from the transformer EMF equation:</translation>
    </message>
    <message>
        <source>               V1    étant la valeur efficace de la tension au primaire,</source>
        <translation>               V1    being the rms primary voltage,</translation>
    </message>
    <message>
        <source>               B    étant l&apos;induction maximale ( T ),</source>
        <translation>               B    being the maximum flux density ( T ),</translation>
    </message>
    <message>
        <source>               f    étant la fréquence de fonctionnement ( Hz ),</source>
        <translation>               f    being the operating frequency ( Hz ),</translation>
    </message>
    <message>
        <source>     - détermination du nombre de spires au secondaire par la relation:  n2 = n1 × V2 / V1</source>
        <translation>     - number of secondary turns from the relation:  n2 = n1 × V2 / V1</translation>
    </message>
    <message>
        <source>               V2    étant la valeur efficace de la tension secondaire,</source>
        <translation>               V2    being the rms secondary voltage,</translation>
    </message>
    <message>
        <source>       puis majoration de 10% pour compenser la chute de tension en charge,</source>
        <translation>       then increased by 10% to make up for the voltage drop on load,</translation>
    </message>
    <message>
        <source>     - détermination de la section des conducteurs par la relation:  s = I / d,</source>
        <translation>     - cross-section of the conductors from the relation:  s = I / d,</translation>
    </message>
    <message>
        <source>               I    étant la valeur efficace du courant dans l&apos;enroulement considéré,</source>
        <translation>               I    being the rms current in the winding considered,</translation>
    </message>
    <message>
        <source>               d    étant la densité de courant admise dans le conducteur.</source>
        <translation>               d    being the current density allowed in the conductor.</translation>
    </message>
    <message>
        <source>Choix d&apos;un transformateur pour alimentation linéaire</source>
        <translation>Choosing a transformer for a linear power supply</translation>
    </message>
    <message>
        <source>          Le choix du transformateur se fait à partir:</source>
        <translation>          A transformer is chosen from:</translation>
    </message>
    <message>
        <source>     - des valeurs courantes des tensions secondaires:</source>
        <translation>     - the usual secondary voltages:</translation>
    </message>
    <message>
        <source>     - des valeurs courantes des puissances apparentes:</source>
        <translation>     - the usual apparent powers:</translation>
    </message>
    <message>
        <source>          1VA, 2VA, 4VA, 6VA, 10VA, 12VA, 15VA, 20VA, 30VA, 50VA, 60VA, 80VA, 100VA, 120VA,</source>
        <translation>          1VA, 2VA, 4VA, 6VA, 10VA, 12VA, 15VA, 20VA, 30VA, 50VA, 60VA, 80VA, 100VA, 120VA,</translation>
    </message>
    <message>
        <source>          150VA, 200VA, 250VA, 300VA, 400VA, 500VA, 600VA, 700VA, 800VA, 1000VA.</source>
        <translation>          150VA, 200VA, 250VA, 300VA, 400VA, 500VA, 600VA, 700VA, 800VA, 1000VA.</translation>
    </message>
    <message>
        <source>          Le repère (cercle noir) indique les bornes homologues du transformateur:</source>
        <translation>          The mark (black dot) shows the like-polarity terminals of the transformer:</translation>
    </message>
    <message>
        <source>          lorsque la tension  Ve  est positive, le courant  ie  est rentrant,</source>
        <translation>          when the voltage  Ve  is positive, the current  ie  flows in,</translation>
    </message>
    <message>
        <source>          le courant  is  est sortant, la tension  Vs  est positive.</source>
        <translation>          the current  is  flows out, the voltage  Vs  is positive.</translation>
    </message>
    <message>
        <source>          Les bornes homologues sont définies par les sens de bobinage</source>
        <translation>          The like-polarity terminals are set by the winding directions</translation>
    </message>
    <message>
        <source>          des enroulements primaires et secondaires.</source>
        <translation>          of the primary and secondary windings.</translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation>Requirements:</translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation>Regulated linear power supply</translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation>Output voltage  Vs:  +5V  +/- 0.25V</translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation>Maximum output current  iS:  1A</translation>
    </message>
    <message>
        <source>réseau</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation>230V / 50Hz</translation>
    </message>
    <message>
        <source>La valeur efficace de la tension secondaire du transformateur ( 9v) a été trouvée dans la section « Alimentation </source>
        <translation>The rms secondary voltage of the transformer ( 9V) was found in the section &quot;Linear power </translation>
    </message>
    <message>
        <source>linéaire - Exemple »;  la tension  Ve(t)  varie entre  Ve(max) = 11v  et  Ve(min) = 9v.</source>
        <translation>supply - Example&quot;;  the voltage  Ve(t)  varies between  Ve(max) = 11V  and  Ve(min) = 9V.</translation>
    </message>
    <message>
        <source>          Le problème est de déterminer la puissance apparente du transformateur,  S = Vt(eff) × i(eff) . Il s&apos;agit donc d&apos;évaluer</source>
        <translation>          The problem is to find the apparent power of the transformer,  S = Vt(rms) × i(rms) . So we must estimate</translation>
    </message>
    <message>
        <source>i(eff), bien que  i(t)  ne soit pas sinusoïdal. On suppose que l&apos;énergie fournie par le transformateur est</source>
        <translation>i(rms), although  i(t)  is not sinusoidal. The energy supplied by the transformer is assumed to be</translation>
    </message>
    <message>
        <source>entièrement transmise à l&apos;ensemble « régulateur + charge » .</source>
        <translation>passed entirely to the &quot;regulator + load&quot; pair.</translation>
    </message>
    <message>
        <source>          La puissance founie au régulateur de tension est  P = Ve(moy) × iE = ((11 + 9) / 2 ) × 1 = 10W    ( iE = iS ).</source>
        <translation>          The power supplied to the voltage regulator is  P = Ve(avg) × iE = ((11 + 9) / 2 ) × 1 = 10W    ( iE = iS ).</translation>
    </message>
    <message>
        <source>          Pour déterminer la puissance apparente du transformateur, on peut appliquer la relation empirique suivante:  S = K × P</source>
        <translation>          To find the apparent power of the transformer, the following rule of thumb can be applied:  S = K × P</translation>
    </message>
    <message>
        <source>     avec  K = 1,5 à 2 . On choisit donc un transformateur dont la puissance apparente est  15  à  20VA.</source>
        <translation>     with  K = 1.5 to 2 . So a transformer with an apparent power of  15  to  20VA  is chosen.</translation>
    </message>
    <message>
        <source>                                   n1 = V1 / ( 4,44 × B × f × S )</source>
        <translation>                                   n1 = V1 / ( 4.44 × B × f × S )</translation>
    </message>
</context>
<context>
    <name>Valeur</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Type de montage</source>
        <translation>Type of circuit</translation>
    </message>
    <message>
        <source>Hacheur</source>
        <translation>Chopper</translation>
    </message>
    <message>
        <source>Redresseur monophasé double alternance</source>
        <translation>Single-phase full-wave rectifier</translation>
    </message>
    <message>
        <source>Redresseur triphasé simple alternance</source>
        <translation>Three-phase half-wave rectifier</translation>
    </message>
    <message>
        <source>Redresseur triphasé double alternance</source>
        <translation>Three-phase full-wave rectifier</translation>
    </message>
    <message>
        <source>Type de redresseur</source>
        <translation>Type of rectifier</translation>
    </message>
    <message>
        <source>Monophasé simple alternance</source>
        <translation>Single-phase half-wave</translation>
    </message>
    <message>
        <source>Monophasé double alternance</source>
        <translation>Single-phase full-wave</translation>
    </message>
</context>
<context>
    <name>volterna::Debut</name>
    <message>
        <source>Volterna version 2.0
Logiciel d&apos;enseignement
de la conception des alimentations

Conception et réalisation :
l&apos;équipe Volterna
Contact : par l&apos;intermédiaire de l&apos;éditeur</source>
        <translation>Volterna version 2.0
Teaching software
for the design of power supplies

Design and production:
the Volterna team
Contact: through the publisher</translation>
    </message>
    <message>
        <source>   Auteur</source>
        <translation>   Author</translation>
    </message>
</context>
<context>
    <name>volterna::Msge</name>
    <message>
        <source>Il y a certainement une erreur dans les valeurs                             que vous avez données...</source>
        <translation>There is certainly a mistake in the values
you have given...</translation>
    </message>
</context>
<context>
    <name>volterna::Tarvelon</name>
    <message>
        <source>
Éditions Tarvelon
Logiciels éducatifs
pour l&apos;électronique
Contact : l&apos;équipe Volterna</source>
        <translation>
Tarvelon Editions
Educational software
for electronics
Contact: the Volterna team</translation>
    </message>
</context>
</TS>
