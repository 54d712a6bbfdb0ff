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
</context>
<context>
    <name>Msge</name>
    <message>
        <source>OK</source>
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
</context>
<context>
    <name>Tarvelon</name>
    <message>
        <source>OK</source>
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
</TS>
