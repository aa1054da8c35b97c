// The npm peers on the comparison's inputs, timed as check_rate is: prints
// the seconds of each pass over the texts in memory.
//   node node_peers.mjs fast-luhn|cpf-cnpj-validator|brazilian-utils card|cpf|cnpj|cpfcnpj|cnpj-lettered INPUTS VERDICTS PASSES
// Resolves the packages from the folder MOX_PEERS_DIR names (see compare_validators).
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [peer, kind, inputsPath, verdictsPath, passesText] = process.argv.slice(2);
const passes = Number(passesText);
const require = createRequire(join(process.env.MOX_PEERS_DIR, 'package.json'));

// Each peer's own check for the kind: its CPF check on CPFs, its CNPJ check
// on CNPJs, and the two one after the other on the mixed list.
function load(name) {
  let cpf, cnpj;
  switch (name) {
    case 'fast-luhn':
      if (kind === 'card') return require('fast-luhn');
      break;
    case 'cpf-cnpj-validator': {
      const v = require('cpf-cnpj-validator');
      cpf = (s) => v.cpf.isValid(s);
      cnpj = (s) => v.cnpj.isValid(s);
      break;
    }
    case 'brazilian-utils': {
      const v = require('@brazilian-utils/brazilian-utils');
      cpf = v.isValidCPF;
      cnpj = v.isValidCNPJ;
      break;
    }
  }
  if (cpf && kind === 'cpf') return cpf;
  if (cnpj && (kind === 'cnpj' || kind === 'cnpj-lettered')) return cnpj;
  if (cpf && kind === 'cpfcnpj') return (s) => cpf(s) || cnpj(s);
  throw new Error(`no check of ${name} for ${kind}`);
}

const check = load(peer);
const inputs = readFileSync(inputsPath, 'ascii').split('\n');
if (inputs[inputs.length - 1] === '') inputs.pop();
const verdicts = new Array(inputs.length);
const times = [];
for (let pass = 0; pass < passes; ++pass) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < inputs.length; ++i) verdicts[i] = check(inputs[i]);
  times.push(Number(process.hrtime.bigint() - start) / 1e9);
}
writeFileSync(verdictsPath, verdicts.map((v) => (v ? '1\n' : '0\n')).join(''));
console.log(times.map((t) => t.toFixed(9)).join('\n'));
