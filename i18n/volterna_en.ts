<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Condo</name>
    <message>
        <source>Normes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeurs normalisées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul de la capacité d&apos;un condesateur de filtrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensateurs industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscillogramme de Vr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur monophasé simple alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur monophasé double alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul d&apos;un condensateur de filtrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur maximale de la tension                                 aux bornes du condensateur                            Vr(max)    (2 à 600V):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur minimale de la tension                                   aux bornes du condensateur                             Vr(min)    (%1 à%2V):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur moyenne du courant dans la charge            iR(moy)    (0.01 à 10A):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats des calculs du condensateur de filtrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Type de montage: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Valeur maximale de la tension aux bornes du condensateur:	Vr(max) = %1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Valeur minimale de la tension aux bornes du condensateur:	Vr(min) = %1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Valeur moyenne du courant dans la charge:			iR(moy) = %1 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Valeur moyenne de la tension aux bornes du condensateur:	Vr(moy)= %1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Résistance équivalente de la charge:				R = %1 ohm(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Temps de décharge du condensateur:				td= %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Valeur de la capacité du condensateur:			%1 µF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix d&apos;un condensateur de filtrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On néglige la chute de tension dans le redresseur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A  t = 0, la tension aux bornes du condensateur  C  est   Vr(max) = Vt(crête).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A  t = td, la tension aux bornes du condensateur  C  est   Vr(min) = Vt(crête) × sin(w × (td-5 ms)),  avec  w = 100 × π  rd/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		(1)	td = ( Arc sin ( Vr(min) / Vt(crête) ) ) / w    + 5 ms .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entre les points  E  et  F,  le condensateur se décharge dans la charge :  Vr  décroît selon une exponentielle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		(2)	Vr(min) = Vr(crête) × ( exp(- td / R × C) ) .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vt(crête),  Vr(min)  et  iR(moy)  sont supposées connues (calculées par ailleurs ou fixées par le cahier des charges).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vr(moy) # ( Vr(max) + Vr(min) ) / 2     permet de calculer    R = Vr(moy) / iR(moy) .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	(3)	C = ( (Arc sin (Vr(min) / Vt(crête)) / w) + 5 ms )  /  ( Log(Vt(crête) / Vr(min))  ×  ((Vt(crête)+Vr(min))/2) / iR(moy) ).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix d&apos;un condensateur de filtrage (valeurs normalisées)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le choix d&apos;un condensateur de filtrage se fait essentiellement en prenant en compte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- les valeurs normalisées des capacités de la série 6 valeurs par décade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10, 15, 22, 33, 47, 68, (exemples: 6,8µF , 220µF, 4700µF...),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- les tensions de service, dont les plus courantes sont:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- la valeur efficace maximale du courant à la fréquence de fonctionnement,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- les caractéristiques techniques (courant de fuite, tolérance...),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- les contraites d&apos;encombrement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ici le condensateur  C  se décharge à courant constant, celui qu&apos;absorbe le régulateur;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la méthode exposée précédemment donne néanmoins de bons résultats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connaissant  iS(moy) = iE(moy) = 1A,  Ve(min) = 9v,  Ve(max) = 11v,  on détermine  C  à l&apos;aide de la relation (3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calcul donne  C = 4011 µF. On choisit un condensateur  4700 µF / 16v.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Debut</name>
    <message>
        <source>Volterna
version 2.0
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Volterna</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Decoup</name>
    <message>
        <source>Structure avec transformateur en tête</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure avec transformateur intermédiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateur pour alimentation à découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convention utilisée pour les transformateurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation à découpage de type Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flyback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation à découpage de type Flyback à démagnétisation complète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation à découpage de type Flyback à démagnétisation incomplète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation à découpage industrielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principe d&apos;une alimentation à découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tension  E  est constante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;élément magnétique fonctionne en inductance d&apos;accumulation d&apos;énergie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H  doit tenir la tension:   E + V × n1/n2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>et peut être ajustée par le rapport cyclique  a                                             %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure d&apos;une alimentation à découpage régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Le transformateur assure l&apos;isolation galvanique. Il peut se situer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - en tête de l&apos;alimentation ( sur le réseau 50 Hz ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           Transformateur       Redresseur            Filtre              Hacheur                Filtre                 Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - dans une partie intermédiaire, après un onduleur autonome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                             Redresseur          Filtre         Onduleur      Transformateur       Redresseur         Filtre           Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Cette dernière solution est la plus utilisée, car elle réduit la taille du transformateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertisseur Flyback à démagnétisation complète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertisseur Flyback à démagnétisation incomplète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertisseur Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;énergie est emmagasinée durant la période de conduction du transistor  H ( de  0  à  aT ), puis restituée par le secondaire à partir de l&apos;instant   aT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un filtrage par condensateur est suffisant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tension de sortie est donnée par:   V = E  ×  a  ×  ( (R × T) / (2 × L) )½</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou par la période de hachage  T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D  est une diode rapide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le montage à démagnétisation incomplète                                                    permet un courant de sortie plus important.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;énergie est emmagasinée durant la période de conduction du transistor  H ( de  0  à  aT ), puis restituée par le secondaire de  aT  à  T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tension de sortie est donnée par:   V = E  ×  ( n2 / n1 )  ×  ( a / ( 1 - a ) ).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou par le rapport du nombre de spires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce montage permet un courant de sortie plus important                                que le montage à démagnétisation complète.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;élément magnétique fonctionne en transformateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;énergie transite du primaire  n1  au secondaire  n2                           pendant la phase de conduction du transistor  H  .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un enroulement auxiliaire  n3  de démagnétisation est nécessaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un filtrage  L - C  est réalisé en sortie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tension de sortie est donnée par:   V = E  ×  ( n2 / n1 )  ×   a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou par le rapport du nombre de spires  n2 / n1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1, D2 et D3 sont des diodes rapides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H  doit tenir la tension:   E  × (1+n1/n3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les oscillogrammes sont donnés pour  n1 = n3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dissip</name>
    <message>
        <source>Montage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montage d&apos;un semi-conducteur sur dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pose un exercice d&apos;évaluation des connaissances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul de la résistance thermique du dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dissipateurs industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma équivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul d&apos;un dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température maximale de la jonction                   Tjmax    (-40 à 200°C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température ambiante à proximité du composant      Ta    (-40 à 200°C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance à dissiper par le semi-conducteur              Pth    (0,5 à 500W):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance thermique jonction-boîtier                     RthJ-C    (0,1 à 10°C/W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance thermique boîtier-dissipateur                  RthC-R    (0 à 10°C/W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance thermique de l&apos;isolateur                          Rthi    (0 à 10°C/W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix d&apos;un dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du point de vue thermique, un semi-conducteur se représente par:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec:  Tj , température de la jonction de semi-conducteur, en °C,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tc , température du boîtier du semi-conducteur, en °C,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta , température ambiante, en °C,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthJ-C , résistance thermique entre la jonction et le boîtier, en °C/W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthC-A , résistance thermique entre le boîtier et l&apos;air ambiant, en °C/W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pth , puissance dissipée par le semi-conducteur, en W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pth = (Tj - Tc) / RthJ-C = (Tc - Ta) / RthC-A = (Tj - Ta) / RthJ-A    et    RthJ-A = RthJ-C + RthC-A .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorsque le semi-conducteur est monté sur un dissipateur,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le schéma équivalent devient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec:  Tr, température du dissipateur, en °C,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthC-R, résistance thermique entre le boîtier et le dissipateur, en °C/W,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthR-A, résistance thermique entre le dissipateur et l&apos;air ambiant, en °C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthC-R peut être fortement réduite, au point d&apos;être négligée, en enduisant de graisse thermique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les surfaces de contact du boîtier et du dissipateur. A l&apos;inverse, un isolant électrique (mica) ajoute environ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,5°C/W. La pression de contact (serrage des vis de fixation) modifie aussi notablement RthC-R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dissipateur se choisit d&apos;après la valeur calculée de RthR-A, en prenant une valeur inférieure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats des calculs du dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température maximale de la jonction :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tjmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température ambiante :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance à dissiper :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance thermique jonction-boîtier :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthJ-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance thermique boîtier-dissipateur :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthC-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance thermique de l&apos;isolateur :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rthi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance thermique du dissipateur :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthR-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données complémentaires:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- la température ambiante est  Ta = 40°C;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- le régulateur de tension utilisé admet une température de jonction  Tj(max) = 125°C  et sa résistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thermique jonction-boîtier vaut  RthJ-C = 2°C/W;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- un essai a montré que la tension d&apos;entrée  Ve(t)  varie entre  Ve(max) = 11V  et  Ve(min) = 9V  pour un</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>courant de charge constant  iS = 1A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tension moyenne d&apos;entrée du régulateur est  Ve(moy) = ( Ve(max) + Ve(min) ) / 2 = 10V.  Cette valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est majorée de 10% pour tenir compte des variations du réseau (+/-10%):  Ve(moy) = 11V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le courant  ib  est négligeable devant  iE  et  iS,  donc  iE = iS,  constant pour une charge donnée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le régulateur reçoit la puissance  Ve(moy) × iE  et fournit à la charge  Vs × iS;  il dissipe donc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Ve(moy) - Vs ) × iS = (11 - 5) × 1 = 6W = Pth .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La résistance thermique du régulateur monté sur son dissipateur est:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthJ-A = (Tj(max) - Ta) / Pth = (125 - 40) / 6 = 14°C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En négligeant la résistance thermique boîtier-dissipateur, celle du dissipateur est donc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthR-A = RthJ-A - RthJ-C = 14 - 2 = 12°C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est d&apos;après cette valeur que l&apos;on choisit le dissipateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercice d&apos;évaluation des connaissances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un semi-conducteur doit dissiper  10W;  sa résistance thermique jonction-ambiante est</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthJ-A = 14°C/W  et la température maximale de sa jonction  Tj(max) = 150°C.  La température</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambiante est  Ta = 30°C.  Un dissipateur est-il nécessaire ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tj - Ta = Pth × RthJ-A = 10 × 14 = 140°C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tj = 140 + Ta = 140 + 30 = 170°C  &gt;  Tj(max).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au-delà de sa température maximale de jonction, le composant serait détruit par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>claquage thermique: un dissipateur est donc indispensable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le semi-conducteur précédent peut dissiper  8W  à la température ambiante de  25°C,  une fois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monté sur un dissipateur de résistance thermique  RthR-A = 10°C/W.  Calculer la résistance thermique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthR-A du dissipateur nécessaire pour cette application  (Pth = 10W, Ta = 30°C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour  Pth = 8W  et  Ta = 25°C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthJ-A = (Tj(max) - Ta) / Pth = (150 - 25) / 8 = 15,6°C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthJ-R = RthJ-A - RthR-A = 15,6 - 10 = 5,6°C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour  Pth = 10W  et  Ta = 30°C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthJ-A = (Tj(max) - Ta) / Pth = (150 - 30) / 10 = 12°C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RthR-A = RthJ-A - RthJ-R = 12 - 5,6 = 6,4°C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On choisira donc un dissipateur de résistance thermique  6°C/W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montage isolé d&apos;un semi-conducteur sur dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rondelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boitier TO220</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolateur mica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chassis, dissipateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canon isolant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecrou</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExHF</name>
    <message>
        <source>Circuit magnétique avec entrefer d&apos;épaisseur e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation de fil divisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effet de peau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avant-projet d&apos;une alimentation à découpage Flyback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALCUL DU NOMBRE DE SPIRES:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     La force magnéto-motrice est:  n1 × I = R × Ø = R × B × S           avec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	- R  réluctance du circuit magnétique,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	- Ø  flux,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	- S  section du fer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     La réluctance d&apos;un circuit magnétique comportant un entrefer d&apos;épaisseur  e  est pratiquement égale à la réluctance de l&apos;entrefer, soit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	R = e / (µ0 × S)      avec  µ0 = (4 × π) E-7       (µ0 est la perméabilité du vide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     d&apos;où:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     D&apos;autre part (H étant le champ magnétique):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     d&apos;où la valeur de l&apos;inductance du primaire:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     A partir des relations (1) et (2) on obtient:  n1 = L × I / (B × S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     En fixant la section du fer à  1 cm ² :   n1 = 75 spires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Le nombre de spires au secondaire est:  n2 = n1 / 3 = 25 spires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALCUL DE L&apos;ENTREFER:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     L&apos;épaisseur de l&apos;entrefer est calculé à partir de la relation (1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	e = n1 × I × µ0 / B = 1,4mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Rôle de l&apos;entrefer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     L&apos;induction  B  est la même dans le fer et dans l&apos;entrefer (même section). Le champ  H = B / µ  est beaucoup plus grand dans l&apos;entrefer, car la perméabilité de l&apos;air est beaucoup plus faible que celle du matériau ferromagnétique. L&apos;énergie électromagnétique est stockée là où se trouve le champ, c&apos;est-à-dire principalement dans l&apos;entrefer: l&apos;entrefer permet donc de réduire les dimensions de l&apos;élément magnétique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Pour simplifier la réalisation, l&apos;entrefer est réparti en deux épaisseurs de 0,7mm (voir figure 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALCUL DE LA SECTION DES CONDUCTEURS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Au primaire, le courant croît linéairement de   0  à  1,5A   pendant l&apos;intervalle de temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a × T , puis est nul pendant le reste de la période.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Sa valeur efficace est:  ((a × I ²) / 3) ½ = 0,34 A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     En admettant une densité de courant de  5A/mm ², on obtient une section de 0,067mm ², soit un diamètre de fil standard de  0,3mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Le courant moyen de sortie étant de 1A, le courant de crête au secondaire est donnée par:	I2 = 2 × Is /  (1 - a) = 2,35A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     La valeur efficace du courant secondaire est:   i2(eff) = ( (1 - a) × I2 ² / 3 ) ½ = 1,25A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Ceci conduit à une section de cuivre de  0,25 mm ² et  un diamètre standard de 0,56 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EFFET DE PEAU:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     En haute fréquence, le courant circule à la périphérie du conducteur et la section utile de cuivre diminue: il peut alors être nécessaire d&apos;utiliser du fil divisé, formé de plusieurs conducteurs de plus faible diamètre (voir figure 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     L&apos;épaisseur de peau (voir figure 3) est donnée par la formule:   p = ( r / ( π × µ × f ) )½	avec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	- r : résistivité du cuivre = 22,5  mOhm . mm ² / m,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	- µ : perméabilité du cuivre = 1,25  µH / m,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	- f : fréquence du courant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Pour  f = 50 KHz, on obtient  p = 0,34 mm. L&apos;effet de peau n&apos;est donc à prendre en compte que pour des diamètres de fil supérieurs à  2 × p = 0,68 mm, ce qui n&apos;est pas le cas des diamètres trouvés précédemment. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Cahier des charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - courant de crête au primaire  I = 1,5A ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - inductance du primaire  L = 0,5mH ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - induction maximale  B = 100mT ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - fréquence de découpage  f = 1/T =50KHz ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - courant continu de sortie  Is = 1A  sous  12V ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - rapport cyclique maximal  a = 0,15 ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - rapport du nombre de spires:  n1/n2 = 3 .</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exemple</name>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple:  alimentation linéaire régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple: alimentation linéaire régulée en tension  5V - 1A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FiltreLC</name>
    <message>
        <source>Oscillogrammes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude du fondamental des principaux signaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculer un filtre L-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation continue 30v - 6A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détermination du condensateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détermination de l&apos;inductance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composants pour filtres industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hacheur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur monophasé double alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur triphasé double alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur triphasé simple alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réseau 230v / 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On ne considère que le fondamental de  V,  de pulsation  w.  IL  est la valeur moyenne de  iL  et  iL~  sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partie alternative sinusoïdale:  iL = IL + iL~ .  On rappelle que  Vl(moy) = 0  et  iC(moy) = 0 .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ondulation de la tension de sortie  Vr  est négligée devant celle de la tension  Vl  aux bornes de  L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul d&apos;un filtre L - C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude de la tension d&apos;entrée du filtre                  V(crête)  (6 à 600v):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence de la tension d&apos;entrée du filtre                   f  (100Hz à 50KHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur moyenne minimale du courant de sortie        iR(moy)min  (1 à 10A):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur de l&apos;ondulation crête à crête                         de la tension de sortie                                                dVr  (1 à 20%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats des calculs du filtre  L - C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type du montage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude de la tension d&apos;entrée du filtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V(crête) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence de la tension d&apos;entrée du filtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur moyenne minimale du courant de sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iR(moy)min = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur de l&apos;ondulation crête à crête de la tension de sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dVr = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur moyenne de la tension de sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vr(moy) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance critique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L(crit) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour à la page choix d&apos;un filtre L-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix d&apos;un filtre  L - C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On néglige la chute de tension dans le redresseur: la tension  V  est redressée double alternance et sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>décomposition en série de Fourier est:  2 × Vt(crête)/π × ( 1 + 2/3 (cos(200 × π × t)) - 2/15 (cos(400 × π × t)) ...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le condensateur  C  est choisi de sorte qu&apos;à la fréquence du fondamental de  V  (100Hz), son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impédance soit très petite devant celle de la charge  R :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1)          C  &gt;&gt;  1 / (4×π×R×f)         avec f = 50Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;inductance  L  limite le courant dans le condensateur  C  et favorise la conduction continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>du redresseur, ce qui soulage le transformateur. A la fréquence du fondamental, son impédance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doit être grande devant celle de la charge  R :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorsque le filtre passe-bas  L - C  est correctement dimensionné, les termes en cosinus de la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de Fourier sont négligeables: la tension de sortie  Vr  est constante et égale à la valeur moyenne de  V,  soit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 × Vt(crête) / π .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iL~(crête) =  Vl / (L × w) = (4/3) × Vt(crête) / (π × L × w) = Vt(crête) / (3 × π ² × f × L) , avec w = 4 × π × f .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;autre part,  IL = iR(moy) = Vr(moy) / R = V(moy) / R = 2 × Vt(crête) / (π × R) .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si  IL &gt; iL~(crête),  le courant  iL  ne s&apos;annule jamais: le redresseur reste en conduction continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La limite est atteinte pour  IL = iL~(crête),  soit  Vt(crête) / (3 × π ² × f × L) = 2 × Vt(crête) / (π × R) , d&apos;où:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette valeur particulière de  L  est appelée  « inductance critique » .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarque: l&apos;inductance critique est d&apos;autant plus grande que la résistance de charge  R  est élevée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En pratique, on choisit  L  égale à environ 2 à 3 fois l&apos;inductance critique calculée pour la plus grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>résistance de charge, c&apos;est-à-dire pour le plus petit courant  IL .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le courant  iL~  se partage entre le condensateur  C  et la résistance  R,  et provoque une ondulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de la tension de sortie, dont l&apos;amplitude crête à crête est en général donnée en % de  Vr(moy).  L&apos;impédance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de  C  étant petite devant  R,  iL~  circule surtout dans le condensateur; la partie sinusoïdale de  Vr  est:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vr~(crête) = iL~(crête) / (C × w)     et    Vr~(crête) = 1/2 × Vr(moy) × dVr         (dVr: ondulation de Vr).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;autre part, on admet que toute la tension d&apos;ondulation se retrouve aux bornes de la bobine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iL~(crête) = Vl(crête) / (L × w) = 2/3 × Vr(moy) / (L × w) .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4)          C = 400 / (3 × L × w ² × dVr%) .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour couvrir toutes les approximations faites, on choisit un condensateur dont la capacité dépasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de 50% la valeur calculée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E est l&apos;amplitude du signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redressement monophasé double alternance: (4 × E) / (3 × π)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redressement triphasé simple alternance: (3 × (3) ½ × E) / (8 × π )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redressement triphasé double alternance: (6 × E) / (35 × π)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal rectangulaire (hacheur rapport cyclique 1/2): (2 × E) / π</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension de sortie  Vr:  +30V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iR:  6A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude de  Vt:  50V                                          réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résistance de charge  R:  5 à 30 Ohms        230v / 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondulation crête à crête sur  Vr:  1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;après la relation (3),  Lcrit = R / (6 × π × f) = 30 / (6 × π ×50) = 32 mH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On choisit une inductance de 2 à 3 fois  Lcrit, par exemple  100 mH - 6A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;après la relation (4),  C = 400 / (3 × L × w ² × dVr%) = 400 / (3 × 0,1 × (2 × π × 100) ² × 1) = 3377 µF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On choisit un condensateur  4700 µF - 63v  (la tension est  50V  dans le cas d&apos;un fonctionnement à vide).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fly</name>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscillogrammes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma du montage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix des composants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation à découpage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Linear</name>
    <message>
        <source>Structure d&apos;une alimentation linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctionnement du régulateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma simplifié du régulateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Régulateur de tension intégré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire industrielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principe d&apos;une alimentation linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une alimentation régulée en tension délivre une tension continue constante, qui ne varie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que très peu lorsque la charge ou la tension du réseau varient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ses principales caractéristiques techniques sont:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- variation de la tension de sortie en fonction de la charge, pour une charge variant de 0 à 100%,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- variation de la tension de sortie en fonction des fluctuations du réseau (habituellement de +/- 10%),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- ondulation de la tension de sortie (composante alternative résiduelle), spécifiée en valeur efficace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou crête à crête, à vide et en charge,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- stabilité de la tension de sortie dans le temps,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- temps de réponse à un échelon de charge de 0 à 100%: temps que met l&apos;alimentation pour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retrouver sa tension de sortie nominale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il existe deux principaux types d&apos;alimentations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- les alimentations linéaires,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- les alimentations à découpage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leur domaine d&apos;emploi est très vaste...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CET ORDINATEUR CONTIENT UNE   ALIMENTATION   A   DECOUPAGE !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etude comparative des alimentations linéaires et des alimentations à découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les alimentations à découpage ont un meilleur rendement que les alimentations linéaires,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car leurs composants fonctionnent en commutation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La puissance dissipée dans les interrupteurs commandés est réduite (tension faible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à l&apos;état passant, courant faible à l&apos;état bloqué): le dissipateur thermique est plus petit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une fréquence de fonctionnement élevée, en général supérieure aux fréquences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audibles (20KHz), réduit les dimensions du filtre de sortie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le transformateur d&apos;isolement, qui travaille à fréquence élevée, voit son volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réduit dans des proportions considérables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cependant, les alimentations à découpage peuvent générer un  « bruit »  important, interdisant leur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emploi dans certains domaines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir aussi  la rubrique:  « Transformateur pour alimentation à découpage» .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure d&apos;une alimentation linéaire régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La structure d&apos;une alimentation linéaire est la suivante:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateur            Redresseur                   Filtre                     Régulateur                  Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctionnement du régulateur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrée                                          Sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Une fraction de la tension de sortie est comparée à une tension de référence Ref; la différence est amplifiée par A. Le transistor T, qui travaille en régime linéaire, conduit plus ou moins et maintient ainsi la tension de sortie constante, dans des limites données de tension d&apos;entrée et de charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire à régulateur de tension intégré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RG est un régulateur de tension intégré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tension d&apos;entrée maximale  Ve(max)  est de l&apos;ordre de 35 à 40v; la tension d&apos;entrée minimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assurant une bonne régulation est  Ve(min) = Vs + 3v  (15v pour un régulateur 12v, 8v pour un 5v).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les régulateurs à tension fixe (positive ou négative) existent en 5, 6, 8, 10, 12, 15, 18 et 24v;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>certains ont une tension de sortie réglable (par exemple entre 1,2v et 32v).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le courant de base  ib  est négligeable devant  iE  et  iS,  d&apos;où  iE = iS;  le courant de sortie,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>généralement de 1A, peut atteindre 5A pour certains modèles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La plupart des régulateurs intégrés ont une protection thermique interne.  iE  étant constant,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la puissance dissipée dans le régulateur est  Ve(moy).iE - Vs.iS = ( Ve(moy) - Vs) iS ;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un dissipateur thermique est souvent nécessaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1 et C2 sont des condensateur de « découplage » , placés le plus près possible du régulateur. Leur capacité varie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de 100nF à 1µF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le régulateur  RG  est choisi d&apos;après la tension  Vs  et le courant  iS  du cahier des</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charges (5v, 1A) : la référence  MCT7805CT  délivre  5v  à  ±5%   et un courant de sortie pouvant atteindre  1,5A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le transformateur et le condensateur sont dimensionnés conjointement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- la tension d&apos;entrée du régulateur doit être comprise entre  8v  et  35v,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- une tension secondaire  Vt  trop élevée conduit à une puissance dissipée excessive dans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le régulateur (puissance dissipée  ( Ve(moy) - Vs ).iS,  Ve(moy)  étant d&apos;autant plus grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que  Vt  est grande),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- une tension  Vt  trop faible impose un condensateur  C  de forte capacité et conduit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à surdimensionner la puissance du transformateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On obtient un compromis avec  Ve(min) = 70% Ve(max);  en prenant  Ve(min) = 9v  (pour une</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variation du réseau de -10%), on a  Ve(max) = 9 × 100 / 70 = 13v.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec une chute de tension de 1,5v dans le redresseur, la tension crête du transformateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est de 14,5v et sa valeur efficace  14,5 / 1,41 = 10v;  on peut choisir un transformateur dont la</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tension secondaire est  9v  ou  12v.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Alimentation      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Généralités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation à découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etude comparative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateur      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour alimentation linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour alimentation à découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par pont de Graetz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par transformateur à point milieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtre      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensateur de filtrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtre  L - C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dissipateur     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos...      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter le programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentations </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Msge</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Message d&apos;erreur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Impossible d&apos;écrire le fichier « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image de la fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer en PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer en SVG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer en PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le format du fichier « %1 » n&apos;est pas connu : choisir PDF, SVG ou PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Photo</name>
    <message>
        <source>Condensateurs industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dissipateurs industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateurs pour alimentations à découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation à découpage industrielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire industrielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Redress</name>
    <message>
        <source>Schéma du montage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscillogrammes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix du redresseur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension 5V - 1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseurs industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur simple alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur double alternance (pont de Graetz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur double alternance (transformateur à point milieu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> On néglige la tension de seuil de la diode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Vt(crête) = 1,41 %1 Vt(eff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  i(crête) = Vt(crête) / R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Vr(moy) = Vt(crête) / 3,14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> La diode doit tenir:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - une tension inverse égale à:  Vt(crête),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant moyen égal à:  Vr(moy) / R,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant efficace égal à:  1,57 %1 i(moy),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant de crête répétitif égal à:  3,14 %1 i(moy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> On néglige la tension de seuil des diodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  iR(crête) = Vt(crête) / R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Vr(moy) = 2 x Vt(crête) / 3,14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Une diode doit tenir:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant moyen égal à:  Vr(moy) / (2 %1 R),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant efficace égal à:  0,78 %1 i(moy),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant de crête répétitif égal à:  1,57 %1 i(moy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Va(crête) = Vb(crête) = 1,41 %1 Va(eff) = 1,41 %2 Vb(eff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  iR(crête) = Va(crête) / R </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Vr(moy) = 2 %1 Va(crête) / 3,14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - une tension inverse égale à:  2 %1 Va(crête),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant efficace égal à:  0,78 %1 iR(moy),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - un courant de crête répétitif égal à:  1,57 %1 iR(moy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le transformateur abaisse la tension du réseau: il délivre au secondaire  Vt = 9v  efficaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un redresseur double alternance est préférable: la tension redressée ondule moins,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce qui permet de réduire la capacité du condensateur de filtrage. Le pont de Graetz se</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contente d&apos;un enroulement secondaire simple, sans point milieu; mais deux diodes conduisent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à la fois, et sa chute de tension est double de celle du montage à point milieu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaque diode doit supporter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- une tension inverse  -Vd = 1,41 %1 Vt + 10% = 14v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- un courant moyen  iD = iS / 2 = 0,5A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- des courants de crête et efficace d&apos;autant plus élevés que la capacité de  C  est grande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarvelon</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARVELON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransHF</name>
    <message>
        <source>Convention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convention utilisée pour les transformateurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intérêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intérêt du découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation de type Flyback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuits magnétiques et transformateurs industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Un transformateur est constitué d&apos;un circuit magnétique qui canalise le flux. Pour limiter les pertes,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     le circuit magnétique est en ferrite: poudre de fer agglomérée et pressée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          L&apos;enroulement primaire (n1 spires) crée un flux variable,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     qui induit dans l&apos;enroulement secondaire (n2 spires)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     une F.E.M.  V2 = V1 %1 n2 / n1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          La puissance  V1 %1 i1  est transmise avec un très bon rendement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Les enroulements sont bobinés avec du fil de cuivre émaillé,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     parfois divisé pour neutraliser  l&apos;effet de « peau », sur une carcasse isolante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Les couches de spires peuvent être séparées par des isolants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateurs pour alimentation à découpage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Dans un transformateur, la tension est donnée par la relation de Boucherot:  V(eff) = 4,44%1Bmax%2f%3S%4N </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     avec:             Bmax: valeur admissible de l&apos;induction dans le circuit magnétique,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           f: fréquence de fonctionnement du transformateur,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           S: section du circuit magnétique,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           N: nombre de spires de l&apos;enroulement considéré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Pour diminuer le terme S %1 N  (encombrement), on augmente la fréquence  f . Mais, les pertes fer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> augmentent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Rappel:          pertes par hystérésis = Kh %1 f %2 Bmax ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           pertes par courants de Foucault = Kf %1 f ² %2 Bmax ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               avec:    Kh  et  Kf   constantes dépendant des tôles utilisées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Les tôles feuilletées d&apos;un transformateur 50Hz ne suffisent plus: on utilise un circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> magnétique en ferrite, poudre de fer agglomérée et pressée, qui ne permet pas des inductions très</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> élevées: 0,1T en moyenne. L&apos;augmentation de la fréquence permet cependant une diminution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> importante du volume du transformateur: le passage de 50Hz à 50KHz, avec une</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> induction de 0,1T au lieu de 1T, divise le produit  S %1 N  par 100, ce qui conduit à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> une réduction de l&apos;encombrement de l&apos;ordre de 10, à puissance égale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Remarque: la relation de Boucherot est vraie en sinusoïdal. Or, le primaire est soumis à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> une tension rectangulaire; le raisonnement reste valable car le fondamental est de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> fréquence  f  et les harmoniques de fréquence  3 %1 f,  5 %2 f,  7 %3 f...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateur pour alimentation à découpage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfo</name>
    <message>
        <source>Convention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convention utilisée pour les transformateurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détermination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détermination d&apos;un transformateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul d&apos;un transformateur de puissance inférieure à 1KVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix d&apos;un transformateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension  5V - 1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateurs industriels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un transformateur comporte un circuit magnétique qui canalise le flux. Pour limiter les pertes par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>courants de Foucault, ce circuit est feuilleté: il est fait de tôles minces isolées entre elles par oxydation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour réduire les pertes par hystérésis, les tôles sont en acier au silicium ou en acier à grains orientés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;enroulement primaire (n1 spires), relié à une source de tension   V1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alternative, crée un flux alternatif qui induit dans l&apos;enroulement secondaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     (n2 spires) une F.E.M.  V2 = V1 × n2 / n1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          La puissance  V1 × i1  est transmise avec un très bon rendement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les enroulements primaire et secondaire sont bobinés en fil de cuivre émaillé sur une carcasse isolante. Les différentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couches de spires peuvent être séparées par des isolants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans le cas fréquent d&apos;un transformateur abaisseur, le primaire comporte plus de spires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>et un fil plus fin que le secondaire: sa résistance est donc plus élevée, propriété</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>très utile pour distinguer les enroulements !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformateur pour alimentation linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensionnement d&apos;un transformateur   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance apparente du transformateur                     P    (5 à 1000VA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur efficace de la tension secondaire                   V2    (6 à 48v):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Induction maximale                                                     B    (0,8 à 1,4 T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Densité de courant admissible                                    d    (2 à 4 A/mm ²):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats du dimensionnement du transformateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance apparente :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension primaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension secondaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Induction :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Densité de courant :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A/mm ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section du fer (noyau) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de spires au primaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de spires au secondaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section du cuivre au primaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section du cuivre au secondaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Le dimensionnement d&apos;un transformateur de puissance inférieure à   1KVA   peut se faire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     de la façon suivante:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - détermination de la section du fer (en cm ²) par la relation:  S = 1,2 × V¯P,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               P étant la puissance apparente du transformateur (en VA),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - détermination du nombre de spires au primaire par la relation de Boucherot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               V1    étant la valeur efficace de la tension au primaire,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               B    étant l&apos;induction maximale ( T ),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               f    étant la fréquence de fonctionnement ( Hz ),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - détermination du nombre de spires au secondaire par la relation:  n2 = n1 × V2 / V1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               V2    étant la valeur efficace de la tension secondaire,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       puis majoration de 10% pour compenser la chute de tension en charge,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - détermination de la section des conducteurs par la relation:  s = I / d,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               I    étant la valeur efficace du courant dans l&apos;enroulement considéré,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               d    étant la densité de courant admise dans le conducteur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix d&apos;un transformateur pour alimentation linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Le choix du transformateur se fait à partir:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - des valeurs courantes des tensions secondaires:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - des valeurs courantes des puissances apparentes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          1VA, 2VA, 4VA, 6VA, 10VA, 12VA, 15VA, 20VA, 30VA, 50VA, 60VA, 80VA, 100VA, 120VA,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          150VA, 200VA, 250VA, 300VA, 400VA, 500VA, 600VA, 700VA, 800VA, 1000VA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Le repère (cercle noir) indique les bornes homologues du transformateur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          lorsque la tension  Ve  est positive, le courant  ie  est rentrant,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          le courant  is  est sortant, la tension  Vs  est positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Les bornes homologues sont définies par les sens de bobinage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          des enroulements primaires et secondaires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cahier des charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentation linéaire régulée en tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension de sortie  Vs:  +5V  +/- 0,25V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de sortie maximal  iS:  1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>230v / 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La valeur efficace de la tension secondaire du transformateur ( 9v) a été trouvée dans la section « Alimentation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linéaire - Exemple »;  la tension  Ve(t)  varie entre  Ve(max) = 11v  et  Ve(min) = 9v.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Le problème est de déterminer la puissance apparente du transformateur,  S = Vt(eff) × i(eff) . Il s&apos;agit donc d&apos;évaluer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i(eff), bien que  i(t)  ne soit pas sinusoïdal. On suppose que l&apos;énergie fournie par le transformateur est</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entièrement transmise à l&apos;ensemble « régulateur + charge » .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          La puissance founie au régulateur de tension est  P = Ve(moy) × iE = ((11 + 9) / 2 ) × 1 = 10W    ( iE = iS ).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Pour déterminer la puissance apparente du transformateur, on peut appliquer la relation empirique suivante:  S = K × P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     avec  K = 1,5 à 2 . On choisit donc un transformateur dont la puissance apparente est  15  à  20VA.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Valeur</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de montage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hacheur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur monophasé double alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur triphasé simple alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redresseur triphasé double alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de redresseur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monophasé simple alternance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monophasé double alternance</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Auteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>volterna::Msge</name>
    <message>
        <source>Il y a certainement une erreur dans les valeurs                             que vous avez données...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
